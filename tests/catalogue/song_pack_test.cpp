/*
 * Loads a good song pack, then damages copies of it one rule at a time and checks how the loader
 * refuses them. Each refusal case edits its own temporary copy, so the fixture stays unchanged and
 * no case sees another's damage. The expected error text pins down the rule and, in most cases,
 * the file and line as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "catalogue/SongPack.h"

namespace quiz {
namespace {

namespace fs = std::filesystem;

const fs::path kSmallPack = fs::path(QUIZ_TEST_DIR) / "fixtures/packs/small";

// A copy of the small fixture pack in a temporary folder, with one catalogue
// line changed, to show each rule the loader enforces.
class BrokenPack {
 public:
  // The process id keeps parallel test runs apart, and the counter keeps copies within one run
  // apart.
  BrokenPack() : folder_(fs::temp_directory_path() / ("broken-pack-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    // A leftover folder of the same name has to go first, since fs::copy reports an error for
    // files that already exist.
    fs::remove_all(folder_);
    fs::copy(kSmallPack, folder_, fs::copy_options::recursive);
  }
  ~BrokenPack() { fs::remove_all(folder_); }

  // Replaces the line that starts with `prefix` (or appends when empty).
  void edit(const std::string& file, const std::string& prefix, const std::string& replacement) {
    std::ifstream in(folder_ / file);
    std::stringstream out;
    std::string line;
    bool done = false;
    while (std::getline(in, line)) {
      if (!done && !prefix.empty() && line.rfind(prefix, 0) == 0) {
        // An empty replacement drops the matched line, which is how a case removes a row. Only the
        // first match is touched.
        if (!replacement.empty()) out << replacement << "\n";
        done = true;
      } else {
        out << line << "\n";
      }
    }
    if (prefix.empty()) out << replacement << "\n";
    // The new text is complete in memory by now, so the file can be closed and then overwritten in
    // place.
    in.close();
    std::ofstream(folder_ / file) << out.str();
  }
  // Gives every row of a range the same title.
  void sameTitle(const std::string& file, int first, int last, const std::string& title) {
    // The file is read again for each row, because every edit rewrites it.
    for (int i = first; i <= last; ++i) {
      std::ifstream in(folder_ / file);
      std::string line;
      std::string performer;
      while (std::getline(in, line))
        if (line.rfind(std::to_string(i) + "\t", 0) == 0) {
          // The tab after the number made the match exact: "1" followed by a tab does not match
          // row 10. Index, performer and clip are kept, and only the title changes.
          std::stringstream fields(line);
          std::string index, oldTitle, clip;
          std::getline(fields, index, '\t');
          std::getline(fields, oldTitle, '\t');
          std::getline(fields, performer, '\t');
          std::getline(fields, clip, '\t');
          in.close();
          // The whole old line serves as the prefix, so edit finds this very row.
          edit(file, line, index + "\t" + title + "\t" + performer + "\t" + clip);
          break;
        }
    }
  }
  std::string folder() const { return folder_.string(); }

 private:
  static inline int counter_ = 0;
  fs::path folder_;
};

TEST(SongPackTest, TheSmallFixtureLoadsWithEveryRow) {
  SongPack pack = SongPack::load(kSmallPack.string());
  // Indices start at 0, so 350 rows end at index 349.
  EXPECT_EQ(pack.mixed.rows.size(), 350u);
  EXPECT_EQ(pack.polish.rows.size(), 262u);
  EXPECT_EQ(pack.english.rows.size(), 358u);
  // An English row of the final's pool may have no performer, while index 315 is refused without
  // one below.
  EXPECT_EQ(pack.english.rows[316].performer, "");
  EXPECT_TRUE(fs::exists(pack.mixed.rows[0].clipFile));
}

struct Refusal {
  const char* what;
  std::function<void(BrokenPack&)> breakIt;
  const char* message;  // a part of the error that names the file, row and rule
};

TEST(SongPackTest, RefusesABrokenPackNamingFileRowAndRule) {
  const Refusal cases[] = {
      {"a missing row", [](BrokenPack& p) { p.edit("mixed.tsv", "349\t", ""); },
       "mixed.tsv line 350: the set needs indices 0 to 349, found 349 rows"},
      {"an extra row", [](BrokenPack& p) { p.edit("polish.tsv", "", "262\tExtra song\tSomeone\tclips/a.ogg"); },
       "polish.tsv line 264: the set needs indices 0 to 261, found 263 rows"},
      {"an index out of order", [](BrokenPack& p) { p.edit("english.tsv", "5\t", "7\tEnglish round 006\tPerformer 6\tclips/b.ogg"); },
       "english.tsv line 7: index 7 found where index 5 must stand"},
      {"a short title", [](BrokenPack& p) { p.edit("mixed.tsv", "10\t", "10\tAb\tPerformer 2\tclips/a.ogg"); },
       "mixed.tsv line 12: the title \"Ab\" is shorter than 3 characters"},
      {"a missing performer", [](BrokenPack& p) { p.edit("english.tsv", "315\t", "315\tUnused 315\t\tclips/b.ogg"); },
       "english.tsv line 317: index 315 needs a performer"},
      {"a missing clip file", [](BrokenPack& p) { p.edit("polish.tsv", "3\t", "3\tPolska piosenka 004\tPerformer 4\tclips/none.ogg"); },
       "polish.tsv line 5: the clip file clips/none.ogg is missing or unreadable"},
      {"an absolute clip path", [](BrokenPack& p) { p.edit("mixed.tsv", "0\t", "0\tMixed round 001\tPerformer 1\t/etc/passwd"); },
       "mixed.tsv line 2: the clip \"/etc/passwd\" must be a path inside the pack folder"},
      {"a clip path leaving the pack", [](BrokenPack& p) { p.edit("mixed.tsv", "0\t", "0\tMixed round 001\tPerformer 1\tclips/../../small/clips/a.ogg"); },
       "must be a path inside the pack folder"},
      {"a row with three fields", [](BrokenPack& p) { p.edit("mixed.tsv", "4\t", "4\tMixed round 005\tclips/a.ogg"); },
       "mixed.tsv line 6: a row needs four tab-separated fields"},
      {"no header", [](BrokenPack& p) { p.edit("english.tsv", "index\t", "number\ttitle\tperformer\tclip"); },
       "english.tsv line 1: the first line must be the header"},
      {"a missing catalogue", [](BrokenPack& p) { fs::remove(fs::path(p.folder()) / "polish.tsv"); },
       "polish.tsv is missing or unreadable"},
      // Draws retry until a new title comes, so a thin pool would hang a match.
      {"too few titles for rounds 1 and 2", [](BrokenPack& p) { p.sameTitle("polish.tsv", 0, 189, "Jedna piosenka"); },
       "polish.tsv line 2: the pool of rounds 1 and 2 (indices 0 to 189) is sure to hold only 1 titles"},
      {"a duel pool that the first rounds can use up", [](BrokenPack& p) {
         // Titles repeat every 15 rows: 251 % 15 is 11, which gives "Mixed round 012". The 98 rows
         // thus hold 15 titles, and as rounds 1 and 2 can use up 12 of them, only 3 are sure to
         // remain.
         for (int i = 251; i <= 348; ++i) p.sameTitle("mixed.tsv", i, i, "Mixed round " + std::string(i % 15 < 9 ? "00" : "0") + std::to_string(i % 15 + 1));
       }, "the pool of round 3 (indices 251 to 348) is sure to hold only 3 titles not drawn earlier"},
      {"too few titles for the English final", [](BrokenPack& p) { p.sameTitle("english.tsv", 316, 356, "Only one final song"); },
       "english.tsv line 318: the pool of the final (indices 316 to 356) is sure to hold only 1 titles"},
  };
  for (const Refusal& c : cases) {
    BrokenPack pack;
    c.breakIt(pack);
    try {
      SongPack::load(pack.folder());
      // This records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": the pack was accepted";
    } catch (const PackError& error) {
      // Only a part is compared, because the full message also carries the temporary folder, whose
      // name differs between runs. That folder is checked separately below.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(pack.folder()), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace quiz
