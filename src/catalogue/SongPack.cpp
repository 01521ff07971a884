/*
 * Reads the three catalogues of a pack folder and refuses the pack with a PackError at the first
 * broken rule. SongPack::load runs one ListReader per set. Each reader takes its file line by
 * line, builds checked rows, compares their number with the set's layout, and only then checks
 * that the pools hold enough titles for the draws of a match. A caller therefore gets all three
 * lists or an exception, never a part of them.
 */
#include "catalogue/SongPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "catalogue/SongPools.h"

namespace quiz {

namespace fs = std::filesystem;

namespace {

// Titles are compared by UTF-16 position when answers are checked, so a
// title's length is counted in characters, not bytes.
std::size_t characters(const std::string& utf8) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "Żar" has four bytes and
  // counts as 3.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  // std::getline yields no field after a final tab, so the empty last field is added by hand. A
  // row that ends in a tab then still has four fields and gets the message about its missing clip.
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

class ListReader {
 public:
  ListReader(const std::string& folder, SongSet set)
      : folder_(folder), set_(set), name_(catalogueFileName(set)), layout_(layoutOf(set)) {}

  SongList read() {
    SongList list;
    list.file = (fs::path(folder_) / name_).string();
    // Binary mode hands over line ends unchanged on every platform, so the "\r" of a CRLF file is
    // removed below.
    std::ifstream file(list.file, std::ios::binary);
    if (!file) throw PackError("song pack " + folder_ + ": " + name_ + " is missing or unreadable");
    std::string line;
    int lineNumber = 0;
    bool header = true;
    while (std::getline(file, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A UTF-8 byte order mark would otherwise make the header comparison fail.
      if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      // Blank lines are skipped but counted, so that messages name the true line of the file.
      if (line.empty()) continue;
      if (header) {
        if (line != "index\ttitle\tperformer\tclip")
          fail(lineNumber, "the first line must be the header: index, title, performer, clip (tab-separated)");
        header = false;
        continue;
      }
      // The number of rows read so far is the index this row must carry, which keeps row i at
      // index i.
      list.rows.push_back(row(line, lineNumber, static_cast<int>(list.rows.size())));
    }
    if (header) fail(lineNumber, "the file is empty");
    // Must come before checkPools, which reads rows by pool index without a bounds check.
    if (static_cast<int>(list.rows.size()) != layout_.rows)
      fail(lineNumber, "the set needs indices 0 to " + std::to_string(layout_.rows - 1) + ", found " +
                           std::to_string(list.rows.size()) + " rows");
    checkPools(list);
    return list;
  }

 private:
  [[noreturn]] void fail(int line, const std::string& rule) const {
    throw PackError("song pack " + folder_ + ": " + name_ + " line " + std::to_string(line) + ": " + rule);
  }

  SongRow row(const std::string& line, int lineNumber, int expectedIndex) {
    std::vector<std::string> fields = splitTabs(line);
    if (fields.size() != 4) fail(lineNumber, "a row needs four tab-separated fields: index, title, performer, clip");
    SongRow row;
    try {
      std::size_t used = 0;
      row.index = std::stoi(fields[0], &used);
      // std::stoi stops at the first character that is no digit: "12a" gives 12 with used at 2 of
      // 3. The throw sends such a field to the same message as one without a number.
      if (used != fields[0].size()) throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
      fail(lineNumber, "the index \"" + fields[0] + "\" is not a whole number");
    }
    if (row.index != expectedIndex)
      fail(lineNumber, "index " + std::to_string(row.index) + " found where index " + std::to_string(expectedIndex) +
                           " must stand (indices run from 0 without gaps)");
    row.title = fields[1];
    // Answers with fewer than kBadLettersAccepted (3) bad positions pass. A two-letter title could
    // collect at most 2, so even an empty answer would be right; with three letters an empty
    // answer counts 3 and is refused.
    if (characters(row.title) < 3) fail(lineNumber, "the title \"" + row.title + "\" is shorter than 3 characters");
    row.performer = fields[2];
    // In the English set performers are required up to index 315, so index 316 may leave the field
    // empty. In the other two sets the limit is the last row.
    if (row.performer.empty() && row.index <= layout_.performersUpTo)
      fail(lineNumber, "index " + std::to_string(row.index) + " needs a performer");
    row.clipFile = clipPath(fields[3], lineNumber);
    return row;
  }

  // Clips stay inside the pack folder: no absolute paths, no "..".
  std::string clipPath(const std::string& relative, int lineNumber) {
    fs::path path(relative);
    if (relative.empty()) fail(lineNumber, "the clip file is missing");
    if (path.is_absolute()) fail(lineNumber, "the clip \"" + relative + "\" must be a path inside the pack folder");
    // Each part of the path is compared, so "a/../b.ogg" is refused as well.
    for (const auto& part : path)
      if (part == "..") fail(lineNumber, "the clip \"" + relative + "\" must be a path inside the pack folder");
    fs::path full = fs::path(folder_) / path;
    std::ifstream probe(full, std::ios::binary);
    // Some platforms open a directory as a stream without an error, hence the second test. The
    // clip is only opened here, not decoded.
    if (!probe || fs::is_directory(full)) fail(lineNumber, "the clip file " + relative + " is missing or unreadable");
    return full.string();
  }

  // Distinct titles of a pool, both ends included. Repeated titles count once, because the draw
  // compares titles and not indices.
  std::set<std::string> titles(const SongList& list, Pool pool) const {
    std::set<std::string> distinct;
    for (int i = pool.first; i <= pool.last; ++i) distinct.insert(list.rows[i].title);
    return distinct;
  }

  static int overlap(const std::set<std::string>& a, const std::set<std::string>& b) {
    return static_cast<int>(std::count_if(a.begin(), a.end(), [&](const std::string& t) { return b.count(t) != 0; }));
  }

  // A draw retries until a title new to the match comes up, so every pool
  // must hold enough titles that cannot have been drawn before, whatever was.
  void checkPools(const SongList& list) const {
    // The worst case is assumed: every earlier draw that could have hit a title of this pool did.
    // Rounds 1 and 2 take six titles each, round 3 six more and the final seven.
    const auto category = titles(list, layout_.categoryRounds);
    const auto duel = titles(list, layout_.duel);
    const auto final = titles(list, layout_.final);
    auto rule = [&](Pool pool, const std::string& round, int fresh, int needed) {
      if (fresh < needed)
        fail(pool.first + 2, "the pool of " + round + " (indices " + std::to_string(pool.first) + " to " +
                                 std::to_string(pool.last) + ") is sure to hold only " + std::to_string(fresh) +
                                 " titles not drawn earlier in a match, and a match needs " + std::to_string(needed));
    };
    rule(layout_.categoryRounds, "rounds 1 and 2", static_cast<int>(category.size()), 12);
    // In the English set the duel shares its pool with rounds 1 and 2, so all 12 earlier titles
    // may be missing and the pool needs at least 18 distinct ones.
    const int duelTaken = std::min(12, overlap(duel, category));
    rule(layout_.duel, "round 3", static_cast<int>(duel.size()) - duelTaken, 6);
    // In the mixed and Polish sets the final shares its pool with the duel. If none of its titles
    // occurs in rounds 1 and 2, 6 may be gone and 13 distinct ones are needed.
    const int finalTaken = std::min(12, overlap(final, category)) + std::min(6, overlap(final, duel));
    rule(layout_.final, "the final", static_cast<int>(final.size()) - std::min(18, finalTaken), 7);
  }

  std::string folder_;
  SongSet set_;
  std::string name_;
  SetLayout layout_;
};

}  // namespace

const char* catalogueFileName(SongSet set) {
  switch (set) {
    case SongSet::Mixed:
      return "mixed.tsv";
    case SongSet::Polish:
      return "polish.tsv";
    case SongSet::English:
      return "english.tsv";
  }
  return "";
}

const SongList& SongPack::list(SongSet set) const {
  switch (set) {
    case SongSet::Polish:
      return polish;
    case SongSet::English:
      return english;
    case SongSet::Mixed:
      break;
  }
  return mixed;
}

SongPack SongPack::load(const std::string& folder) {
  if (!fs::is_directory(folder)) throw PackError("song pack " + folder + " is not a folder");
  SongPack pack;
  pack.folder = folder;
  pack.mixed = ListReader(folder, SongSet::Mixed).read();
  pack.polish = ListReader(folder, SongSet::Polish).read();
  pack.english = ListReader(folder, SongSet::English).read();
  return pack;
}

}  // namespace quiz
