#pragma once
// A song pack: one catalogue file per song set (index, title, performer,
// clip) and the clips, in one folder. Loading checks every row, so that a
// broken pack is refused with the file, the row and the rule rather than
// failing in the middle of a match.
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz {

enum class SongSet { Mixed, Polish, English };

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SongRow {
  int index = 0;
  std::string title;      // exactly as it is to be typed
  std::string performer;  // the disc's caption; empty only where no disc shows it
  std::string clipFile;   // absolute path of the Ogg Vorbis clip
};

struct SongList {
  std::string file;  // the catalogue file it came from
  std::vector<SongRow> rows;  // row i has index i
};

struct SongPack {
  std::string folder;
  SongList mixed, polish, english;

  const SongList& list(SongSet set) const;
  // Throws PackError naming the file, the row and the broken rule.
  static SongPack load(const std::string& folder);
};

// The catalogue file of a set inside a pack folder.
const char* catalogueFileName(SongSet set);

}  // namespace quiz
