// The preference stores: defaults and types, the file format, unreadable
// files, failed writes, and a writer killed at random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/FilePreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

namespace quiz {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;

// Comparing bit patterns tells -0.0f from 0.0f, which == treats as equal.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ASSERT_TRUE returns from this helper only, so after a failure the calling test goes on, already
// marked as failed.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// Picks the setter by the type the variant holds. The last branch takes whatever is neither int
// nor float as a string, and std::get would throw if it were not one.
void apply(PreferenceStore& store, const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) store.setInt(key, *number);
  else if (const float* real = std::get_if<float>(&value)) store.setFloat(key, *real);
  else store.setString(key, std::get<std::string>(value));
}

// A private folder per test, removed afterwards even if a test made it read-only.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and path_ can be
    // taken only after the call.
    std::string pattern = (fs::temp_directory_path() / "quiz-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // Each folder gets its permissions back before the iterator steps into it, because entries of
    // a folder without write permission cannot be removed. The error_code overloads keep failures
    // from throwing out of the destructor.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
      if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting lets tests compare the result with a fixed list or
    // with an earlier call.
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  fs::path path_;
};

// Collects the warnings of the stores that were given its sink. The sink captures this, so the
// object must stay in place and outlive those stores, which is why tests declare it first.
struct Warnings {
  std::vector<std::string> lines;
  FilePreferenceStore::Warn sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
  std::string all() const {
    std::string joined;
    for (const auto& line : lines) joined += line + "\n";
    return joined;
  }
};

// ---- defaults and types, on every store -----------------------------------

struct Write {
  std::string key;
  Value value;
};

// One row of the type table: the writes are applied in order, then all three getters and hasKey
// are asked about "k". A getter of another type than the stored one is expected to give its
// default, so a row with an int of 42 still expects 0.0f and an empty string.
struct TypeCase {
  const char* name;
  std::vector<Write> writes;
  // What key "k" then reads as.
  bool hasKey;
  int asInt;
  float asFloat;
  std::string asString;
  // The observer's lines, one "key=value" for each write in order, including writes that are
  // overwritten later.
  std::vector<std::string> log;
};

// A key has one type at a time. In OverwriteIntWithString the int 3 is followed by "tak", so
// getInt must fall back to 0 while getString gives "tak". The rows with a zero or an empty string
// differ from Missing only in hasKey and the log.
const TypeCase kTypeCases[] = {
    {"Missing", {}, false, 0, 0.0f, "", {}},
    {"MissingBesideOthers", {{"other", 5}, {"nick", std::string("Ola")}}, false, 0, 0.0f, "", {"other=5", "nick=Ola"}},
    {"Int", {{"k", 42}}, true, 42, 0.0f, "", {"k=42"}},
    {"NegativeInt", {{"k", -7}}, true, -7, 0.0f, "", {"k=-7"}},
    {"IntZeroIsStillAKey", {{"k", 0}}, true, 0, 0.0f, "", {"k=0"}},
    {"Float", {{"k", 0.25f}}, true, 0, 0.25f, "", {"k=0.25"}},
    {"String", {{"k", std::string("Zażółć")}}, true, 0, 0.0f, "Zażółć", {"k=Zażółć"}},
    {"EmptyStringIsStillAKey", {{"k", std::string()}}, true, 0, 0.0f, "", {"k="}},
    {"OverwriteSameType", {{"k", 1}, {"k", 2}}, true, 2, 0.0f, "", {"k=1", "k=2"}},
    {"OverwriteIntWithString", {{"k", 3}, {"k", std::string("tak")}}, true, 0, 0.0f, "tak", {"k=3", "k=tak"}},
    {"OverwriteFloatWithInt", {{"k", 1.5f}, {"k", 9}}, true, 9, 0.0f, "", {"k=1.5", "k=9"}},
    {"OverwriteStringWithFloat", {{"k", std::string("x")}, {"k", 0.01f}}, true, 0, 0.01f, "", {"k=x", "k=0.01"}},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name in place
// of the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

// The order must match the backends array in typeCaseName, which is indexed by these values.
enum class Backend { Memory, File, FileReopened };

class PreferenceTypes : public ::testing::TestWithParam<std::tuple<TypeCase, Backend>> {};

TEST_P(PreferenceTypes, ReadsWhatWasWrittenOrTheDefault) {
  const auto& [c, backend] = GetParam();
  TempFolder folder;
  const std::string path = (folder.path() / "prefs.json").string();
  Warnings warnings;
  std::unique_ptr<PreferenceStore> store;
  if (backend == Backend::Memory) store = std::make_unique<PreferenceStore>();
  else store = std::make_unique<FilePreferenceStore>(path, warnings.sink());

  std::vector<std::string> log;
  store->setObserver([&](const std::string& line) { log.push_back(line); });
  for (const auto& write : c.writes) apply(*store, write.key, write.value);
  EXPECT_EQ(log, c.log);

  // The new store is built before the assignment destroys the old one. The reads below therefore
  // rely on the setters having saved already, not on work done in a destructor.
  if (backend == Backend::FileReopened) store = std::make_unique<FilePreferenceStore>(path, warnings.sink());
  EXPECT_EQ(store->hasKey("k"), c.hasKey);
  EXPECT_EQ(store->getInt("k"), c.asInt);
  EXPECT_EQ(bits(store->getFloat("k")), bits(c.asFloat)) << store->getFloat("k");
  EXPECT_EQ(store->getString("k"), c.asString);
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
}

// Test names may hold only letters, digits and underscores and must be unique, so the case name
// and the backend are joined as in "Float_FileReopened".
std::string typeCaseName(const ::testing::TestParamInfo<PreferenceTypes::ParamType>& info) {
  static const char* const backends[] = {"Memory", "File", "FileReopened"};
  return std::string(std::get<0>(info.param).name) + "_" + backends[static_cast<int>(std::get<1>(info.param))];
}

// Twelve cases on three backends give 36 tests.
INSTANTIATE_TEST_SUITE_P(Cases, PreferenceTypes,
                         ::testing::Combine(::testing::ValuesIn(kTypeCases),
                                            ::testing::Values(Backend::Memory, Backend::File, Backend::FileReopened)),
                         typeCaseName);

// ---- the file: round trip and format ---------------------------------------

TEST(FilePreferenceStore, NewInstanceReadsWhatAnOldOneWrote) {
  TempFolder folder;
  const std::string path = (folder.path() / "prefs.json").string();
  // The keys are all different, so the number of stored values can be compared with the size of
  // this list. The numbers sit at the edges of their types, where a text format loses digits,
  // signs or range most easily.
  const std::vector<Write> writes = {
      {"nick", std::string("Zażółć gęślą jaźń ŻÓŁW")},
      {"quotes", std::string("say \"tak\"\\ \n\t\x01 end")},
      {"emoji", std::string("\xF0\x9F\x8E\xB5 nuta")},
      {"ZAŻÓŁĆ klucz", std::string("key in Polish")},
      {"", std::string("empty key")},
      {"lvl", 0.37f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"smallNormal", std::numeric_limits<float>::min()},
      {"huge", std::numeric_limits<float>::max()},
      {"minusHuge", -std::numeric_limits<float>::max()},
      {"minusZero", -0.0f},
      {"tenth", 0.1f},
      {"Fortuna", 123456},
      {"intMax", std::numeric_limits<int>::max()},
      {"intMin", std::numeric_limits<int>::min()},
  };
  Warnings warnings;
  {
    FilePreferenceStore writer(path, warnings.sink());
    // "lvl" is a string first and a float after the loop. If the old entry stayed in the file, the
    // key would stand under two types, which a reader rejects.
    writer.setString("lvl", "replaced below by a float");
    for (const auto& write : writes) apply(writer, write.key, write.value);
  }
  FilePreferenceStore reader(path, warnings.sink());
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
  ASSERT_EQ(reader.values().size(), writes.size());
  for (const auto& write : writes) {
    SCOPED_TRACE("key \"" + write.key + "\"");
    auto found = reader.values().find(write.key);
    ASSERT_NE(found, reader.values().end());
    // The type is checked before the value, because std::get<float> below throws if the number
    // came back as another alternative.
    ASSERT_EQ(found->second.index(), write.value.index());
    // Floats are compared by their bits so that "minusZero" fails if its sign is lost.
    if (const float* real = std::get_if<float>(&write.value)) EXPECT_EQ(bits(std::get<float>(found->second)), bits(*real));
    else EXPECT_EQ(found->second, write.value);
  }

  // Other tools read this file: plain JSON, one section per type, readable floats.
  auto document = nlohmann::json::parse(readBytes(path));
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["strings"]["nick"], "Zażółć gęślą jaźń ŻÓŁW");
  EXPECT_EQ(document["ints"]["Fortuna"], 123456);
  // Widened to double, 0.37f is about 0.370000004768, so saving that double directly would show
  // the extra digits. The text must be the short form that still reads back as the same float.
  EXPECT_EQ(document["floats"]["lvl"].dump(), "0.37");
  // Nothing but the file itself may remain, so temporary files of the writer must be gone by now.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"prefs.json"});
}

TEST(FilePreferenceStore, FloatsAreBitExactAfterReopening) {
  TempFolder folder;
  const std::string path = (folder.path() / "prefs.json").string();
  // Chosen edges come first: 16777216 is 2 to the 24th, where floats stop holding every whole
  // number, and the last three are the greatest finite float, the smallest subnormal and the
  // largest subnormal.
  std::vector<float> floats = {0.37f, 0.01f, 1.0f / 3.0f, 16777216.0f, 3.4028235e38f, 1e-45f, 1.17549421e-38f};
  // The standard fixes the output of mt19937, so this seed gives the same floats on every run and
  // platform.
  std::mt19937 random(20261223);
  // Any 32 random bits form some float, so this covers the exponents evenly. Patterns for infinity
  // and NaN are thrown away here and written under their own keys below.
  while (floats.size() < 400) {
    float candidate = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(candidate)) floats.push_back(candidate);
  }
  Warnings warnings;
  {
    FilePreferenceStore writer(path, warnings.sink());
    for (std::size_t i = 0; i < floats.size(); ++i) writer.setFloat("f" + std::to_string(i), floats[i]);
    // JSON has no number for infinity or NaN, so these three need some other form in the file and
    // must still come back as floats.
    writer.setFloat("inf", std::numeric_limits<float>::infinity());
    writer.setFloat("-inf", -std::numeric_limits<float>::infinity());
    writer.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  FilePreferenceStore reader(path, warnings.sink());
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
  for (std::size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(bits(reader.getFloat("f" + std::to_string(i))), bits(floats[i])) << "float " << floats[i];
  }
  EXPECT_EQ(reader.getFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(reader.getFloat("-inf"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so only its kind is checked, not its bits.
  EXPECT_TRUE(std::isnan(reader.getFloat("nan")));
  EXPECT_TRUE(reader.hasKey("nan"));
}

TEST(FilePreferenceStore, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  TempFolder folder;
  const std::string path = (folder.path() / "prefs.json").string();
  Warnings warnings;
  FilePreferenceStore writer(path, warnings.sink());
  writer.setInt("Fortuna", 7);
  // The byte 0xff never occurs in UTF-8. It is replaced by the three bytes of U+FFFD, so the text
  // grows from four bytes to six.
  writer.setString("nick", "Ola\xff");
  ASSERT_EQ(warnings.lines.size(), 1u) << warnings.all();
  EXPECT_NE(warnings.lines[0].find(path), std::string::npos) << warnings.lines[0];
  EXPECT_NE(warnings.lines[0].find("UTF-8"), std::string::npos) << warnings.lines[0];

  // Memory holds what the file holds, so the next write has nothing to report.
  EXPECT_EQ(writer.getString("nick"), "Ola\xEF\xBF\xBD");  // U+FFFD
  writer.setInt("Fortuna", 8);
  FilePreferenceStore reader(path, warnings.sink());
  EXPECT_EQ(reader.getString("nick"), "Ola\xEF\xBF\xBD");
  EXPECT_EQ(reader.getInt("Fortuna"), 8);
  // Still the one warning from the first save: neither the second write nor the reader added any.
  EXPECT_EQ(warnings.lines.size(), 1u) << warnings.all();
}

TEST(FilePreferenceStore, MissingFileIsAnEmptyStoreAndTheFolderIsCreated) {
  TempFolder folder;
  // Two folder levels are missing, so the first write has to create both.
  const fs::path path = folder.path() / "profile" / "saves" / "prefs.json";
  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  EXPECT_TRUE(store.values().empty());
  EXPECT_FALSE(fs::exists(path.parent_path()));  // opening alone leaves no trace

  store.setInt("liczbaGier", 3);
  EXPECT_TRUE(fs::is_regular_file(path));
  FilePreferenceStore reader(path.string(), warnings.sink());
  EXPECT_EQ(reader.getInt("liczbaGier"), 3);
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
}

TEST(FilePreferenceStore, TemporaryFileOfADeadWriterIsRemovedOnOpen) {
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  Warnings warnings;
  // This store lives for one statement only and leaves a good file behind for the reader to find.
  FilePreferenceStore(path.string(), warnings.sink()).setInt("lvlUp", 1);

  // Forking a child that exits at once gives a process id that was real and is now dead. It must
  // be reaped with waitpid first, since an unreaped child still counts as an existing process.
  pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(gone, &status, 0), gone);
  const fs::path stale = folder.path() / ("prefs.json.tmp-" + std::to_string(gone));
  // The parent of the test process is still running, so a temporary file with its id stands for a
  // writer at work and must be kept.
  const fs::path living = folder.path() / ("prefs.json.tmp-" + std::to_string(::getppid()));
  writeBytes(stale, "{\"version\":1,\"ints\":{\"lv");
  writeBytes(living, "in flight");
  // The ending is not a number, so it cannot name a process and the file must be left alone.
  writeBytes(folder.path() / "prefs.json.tmp-notes", "not ours");

  FilePreferenceStore reader(path.string(), warnings.sink());
  EXPECT_EQ(reader.getInt("lvlUp"), 1);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(living));
  EXPECT_TRUE(fs::exists(folder.path() / "prefs.json.tmp-notes"));
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
}

// ---- files that cannot be read ----------------------------------------------

struct BadFile {
  const char* name;
  // A std::string rather than a C string, because the BinaryGarbage row begins with a zero byte
  // and has to give its length, 9, by hand.
  std::string bytes;
  std::string problem;  // a piece of the warning that names what is wrong
};

// The rows up to NotUtf8 fail as JSON, and their warning gives the line where reading stopped. The
// others are valid JSON in a wrong shape, and their warning names the shape, version, section or
// key. 3000000000 is above the int limit of 2147483647, and 1e39 is above the float limit of about
// 3.4e38 though a double could hold it.
const BadFile kBadFiles[] = {
    {"NotJson", "Fortuna=1200\nlvl=0.3\n", "line 1"},
    {"Empty", "", "line 1"},
    {"BinaryGarbage", std::string("\x00\xff\xfe\x01prefs", 9), "line 1"},
    {"Truncated", "{\"version\":1,\"ints\":{\"Fortuna\":12", "line 1"},
    {"TruncatedOnLineThree", "{\n  \"version\": 1,\n  \"ints\": {\"Fortuna\": 12", "line 3"},
    {"NotUtf8", "{\"version\":1,\"strings\":{\"nick\":\"\xc3\x28\"}}", "line 1"},
    {"TopLevelArray", "[1, 2, 3]", "object"},
    {"TopLevelString", "\"prefs\"", "object"},
    {"NoVersion", "{\"ints\":{\"Fortuna\":1}}", "version"},
    {"FutureVersion", "{\"version\":2,\"ints\":{}}", "version 2"},
    {"SectionIsAnArray", "{\"version\":1,\"ints\":[1,2]}", "\"ints\""},
    {"IntIsAString", "{\"version\":1,\"ints\":{\"Fortuna\":\"1200\"}}", "\"Fortuna\""},
    {"IntHasAFraction", "{\"version\":1,\"ints\":{\"Fortuna\":12.5}}", "\"Fortuna\""},
    {"IntOutOfRange", "{\"version\":1,\"ints\":{\"Fortuna\":3000000000}}", "\"Fortuna\""},
    {"FloatIsABool", "{\"version\":1,\"floats\":{\"lvl\":true}}", "\"lvl\""},
    {"FloatOutOfRange", "{\"version\":1,\"floats\":{\"lvl\":1e39}}", "\"lvl\""},
    {"StringIsANumber", "{\"version\":1,\"strings\":{\"nick\":7}}", "\"nick\""},
    {"KeyUnderTwoTypes", "{\"version\":1,\"ints\":{\"nick\":1},\"strings\":{\"nick\":\"Ola\"}}", "\"nick\""},
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class UnreadableFile : public ::testing::TestWithParam<BadFile> {};

// Opening a bad file must rename it with its bytes intact, warn once and leave an empty store that
// can save again. One wrong entry is enough to set the whole file aside.
TEST_P(UnreadableFile, IsMovedAsideAndTheStoreStartsEmpty) {
  const BadFile& bad = GetParam();
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  writeBytes(path, bad.bytes);

  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  EXPECT_TRUE(store.values().empty());
  EXPECT_FALSE(fs::exists(path));

  auto names = folder.names();
  ASSERT_EQ(names.size(), 1u) << ::testing::PrintToString(names);
  // rfind with position 0 looks only at the start of the name, so this is a prefix test.
  ASSERT_EQ(names[0].rfind("prefs.json.broken-", 0), 0u) << names[0];
  const fs::path moved = folder.path() / names[0];
  EXPECT_EQ(readBytes(moved), bad.bytes);

  ASSERT_EQ(warnings.lines.size(), 1u) << warnings.all();
  const std::string& warning = warnings.lines[0];
  // The space after the path matters. The new name also starts with "prefs.json", so without the
  // space the moved path alone would satisfy this search.
  EXPECT_NE(warning.find(path.string() + " "), std::string::npos) << warning;
  EXPECT_NE(warning.find(moved.string()), std::string::npos) << warning;
  EXPECT_NE(warning.find(bad.problem), std::string::npos) << warning;

  // The next write makes a good file again and leaves the broken one alone.
  store.setInt("Fortuna", 500);
  FilePreferenceStore reader(path.string(), warnings.sink());
  EXPECT_EQ(reader.getInt("Fortuna"), 500);
  // The count has not grown, so the reader accepted the new file without a warning.
  EXPECT_EQ(warnings.lines.size(), 1u) << warnings.all();
  EXPECT_EQ(readBytes(moved), bad.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder in place of the file opens but cannot be read, hence EISDIR in the warning. It is moved
// aside whole, with its contents.
TEST(FilePreferenceStore, PathThatIsAFolderIsMovedAside) {
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  fs::create_directory(path);
  writeBytes(path / "inside.txt", "kept");

  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  ASSERT_EQ(warnings.lines.size(), 1u) << warnings.all();
  EXPECT_NE(warnings.lines[0].find(std::strerror(EISDIR)), std::string::npos) << warnings.lines[0];
  auto names = folder.names();
  ASSERT_EQ(names.size(), 1u) << ::testing::PrintToString(names);
  EXPECT_EQ(readBytes(folder.path() / names[0] / "inside.txt"), "kept");

  store.setString("nick", "Ola");
  EXPECT_EQ(FilePreferenceStore(path.string(), warnings.sink()).getString("nick"), "Ola");
  EXPECT_EQ(warnings.lines.size(), 1u) << warnings.all();
}

// Local time as year, month, day, a dash, then hours, minutes and seconds. With a four-digit year
// that is 15 characters, well within the buffer.
std::string stampAt(std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// With the plain time-stamped names already taken, the store has to find a free name for each bad
// file rather than rename over an old one.
TEST(FilePreferenceStore, MovingAsideNeverReplacesAnEarlierBrokenFile) {
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  // Earlier broken files under every name this second (and the next few) could get.
  std::vector<fs::path> earlier;
  const std::time_t now = std::time(nullptr);
  // Five names are taken, from one second before now to three after, so the loop below still meets
  // occupied names if the clock ticks on while it runs.
  for (std::time_t when = now - 1; when <= now + 3; ++when) {
    earlier.push_back(folder.path() / ("prefs.json.broken-" + stampAt(when)));
    writeBytes(earlier.back(), "earlier " + std::to_string(when));
  }

  // Three different reasons for rejection: no JSON, a top level that is not an object, and an
  // unsupported version.
  const std::vector<std::string> contents = {"first bad", "[\"second bad\"]", "{\"version\":7}"};
  std::vector<std::string> moved;
  for (const auto& bytes : contents) {
    writeBytes(path, bytes);
    Warnings warnings;
    FilePreferenceStore store(path.string(), warnings.sink());
    ASSERT_EQ(warnings.lines.size(), 1u) << warnings.all();
    auto to = warnings.lines[0].find("moved it to ");
    ASSERT_NE(to, std::string::npos) << warnings.lines[0];
    // "moved it to " is 12 characters long, so the path starts right after it. It is read up to
    // the next space, which means the temporary folder's path must not contain one.
    std::string target = warnings.lines[0].substr(to + 12);
    target = target.substr(0, target.find(' '));
    moved.push_back(target);
  }
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    // Index 0 belongs to the second before now, as in the loop that wrote these files.
    EXPECT_EQ(readBytes(earlier[i]), "earlier " + std::to_string(now - 1 + static_cast<std::time_t>(i)));
  }
  for (std::size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(readBytes(moved[i]), contents[i]) << moved[i];
  // Five earlier files and three moved ones make eight, so nothing was replaced and no
  // "prefs.json" is left.
  EXPECT_EQ(folder.names().size(), earlier.size() + contents.size());
}

// ---- failed writes ------------------------------------------------------------

// After a failed write: one warning naming the file and the reason, the value
// kept in memory, the old file untouched, no temporary file left.
void expectFailedWrite(const TempFolder& folder, const fs::path& path, const Warnings& warnings, int error,
                       const std::vector<std::string>& before) {
  // This must be an ASSERT, because the checks below read lines[0].
  ASSERT_EQ(warnings.lines.size(), 1u) << warnings.all();
  EXPECT_NE(warnings.lines[0].find(path.string()), std::string::npos) << warnings.lines[0];
  EXPECT_NE(warnings.lines[0].find(std::strerror(error)), std::string::npos) << warnings.lines[0];
  EXPECT_EQ(folder.names(), before);
}

TEST(FilePreferenceStoreWriteFailure, ReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which writes into read-only folders anyway";
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  store.setInt("Fortuna", 100);
  ASSERT_TRUE(warnings.lines.empty()) << warnings.all();
  const auto before = folder.names();

  // With read and execute left, the folder can still be listed and its files opened, but no entry
  // can be created or renamed. The old prefs.json itself stays writable, so a store that rewrote
  // it in place would raise no error here and fail the test.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  store.setInt("Fortuna", 250);
  EXPECT_EQ(store.getInt("Fortuna"), 250);
  fs::permissions(folder.path(), fs::perms::owner_all);
  expectFailedWrite(folder, path, warnings, EACCES, before);
  // A fresh store sees the 100 from before the failure, while the first store kept 250 in memory.
  EXPECT_EQ(FilePreferenceStore(path.string(), warnings.sink()).getInt("Fortuna"), 100);
}

TEST(FilePreferenceStoreWriteFailure, FolderCannotBeCreated) {
  TempFolder folder;
  // A plain file named "saves" blocks the path: looking below it gives ENOTDIR.
  writeBytes(folder.path() / "saves", "a plain file where the folder should be");
  const fs::path path = folder.path() / "saves" / "prefs.json";
  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  // Opening is expected to stay silent here, as for a missing file. The trouble is reported only
  // once something has to be saved.
  EXPECT_TRUE(warnings.lines.empty()) << warnings.all();

  store.setString("nick", "Ola");
  EXPECT_EQ(store.getString("nick"), "Ola");
  expectFailedWrite(folder, path, warnings, ENOTDIR, {"saves"});
}

// A full disk, imitated with a file size limit (which binds root too).
TEST(FilePreferenceStoreWriteFailure, FileTooLarge) {
  TempFolder folder;
  const fs::path path = folder.path() / "prefs.json";
  Warnings warnings;
  FilePreferenceStore store(path.string(), warnings.sink());
  store.setString("nick", "Ola");
  ASSERT_TRUE(warnings.lines.empty()) << warnings.all();
  const auto before = folder.names();
  const std::string oldBytes = readBytes(path);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, since a process without privileges could not raise a lowered
  // hard limit again. The text of 20000 bytes below cannot fit into 4096.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process. When it is ignored, the write fails with EFBIG instead,
  // and the store can report that.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit applies to the whole process, so it covers this one write and is lifted before the
  // checks, which may themselves write output.
  store.setString("opis", std::string(20000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(store.getString("opis"), std::string(20000, 'x'));
  expectFailedWrite(folder, path, warnings, EFBIG, before);
  EXPECT_EQ(readBytes(path), oldBytes);
}

// ---- a writer killed at random moments ---------------------------------------

// The child's stream of writes: odd writes set the counter, even ones the text
// that belongs to it. The text is long and its length varies, so a torn or
// half-replaced file shows.
std::string textFor(long counter) {
  // Stands for the time before the first text is written, when getString gives its default. This
  // lets holdsStateAfter accept a store with no file at 0 writes.
  if (counter == 0) return "";
  // The tag carries the counter, so the text of one counter cannot pass for that of another.
  std::string tag = "<" + std::to_string(counter) + " zażółć>";
  std::string text;
  // The target length lies between 3000 and 11999. Counter 1 gives 3000 + 7919 = 10919, and
  // counter 2 gives 3000 + 15838 % 9000 = 9838. Whole tags are appended, so the text ends at or a
  // little past the target.
  const std::size_t length = 3000 + static_cast<std::size_t>(counter * 7919 % 9000);
  while (text.size() < length) text += tag;
  return text;
}

// Write 1 sets the counter to 1, write 2 sets text 1 and write 3 sets the counter to 2.
// Neighbouring states therefore differ in exactly one value.
void applyStreamWrite(PreferenceStore& store, long write) {
  if (write % 2 == 1) store.setInt("counter", static_cast<int>((write + 1) / 2));
  else store.setString("text", textFor(write / 2));
}

// What the file holds after the first `writes` writes of the stream.
bool holdsStateAfter(const PreferenceStore& store, long writes) {
  // After 3 writes the counter is 2 and the text is still that of 1. These divisions must stay in
  // step with applyStreamWrite.
  return store.getInt("counter") == static_cast<int>((writes + 1) / 2) && store.getString("text") == textFor(writes / 2);
}

// Each round forks a child that goes on with the stream where the file stands, kills it after a
// random delay and compares the file with the child's reports. The file must hold the last
// reported state or the one right after it.
TEST(FilePreferenceStoreCrash, KilledWriterLeavesTheLastOrTheNextState) {
  TempFolder folder;
  const std::string path = (folder.path() / "prefs.json").string();
  // The seed differs on every run and is added to failure messages. Using it again repeats the
  // delays but not the scheduling of the processes.
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Delays of 1 to 40 milliseconds let kills fall both early in the child's life and in the middle
  // of a long run of writes.
  std::uniform_int_distribution<int> killAfterUs(1000, 40000);

  long onDisk = 0;  // writes of the stream the file is known to hold
  int roundsWithInFlightWrite = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only by signal or _exit, so it never runs the destructor of TempFolder,
    // which would delete the folder under the parent. Exit code 2 means a warning, 3 a wrong
    // starting state and 4 a failed report.
    if (child == 0) {
      ::close(report[0]);
      FilePreferenceStore store(path, [](const std::string&) { ::_exit(2); });
      if (!holdsStateAfter(store, onDisk)) ::_exit(3);
      for (long write = onDisk + 1; write <= onDisk + 1000000; ++write) {
        applyStreamWrite(store, write);
        // The report follows the save, so a reported write has already been through the store. If
        // the pipe fills up, the child just waits here until it is killed.
        if (::write(report[1], &write, sizeof write) != sizeof write) ::_exit(4);
      }
      ::_exit(0);
    }
    ::close(report[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // A signal can interrupt the wait, so EINTR means try again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    // Everything the child reported before it died is still in the pipe.
    long reported = onDisk;
    long done = 0;
    ssize_t got = 0;
    std::size_t partial = 0;
    auto* bytes = reinterpret_cast<char*>(&done);
    // The read returns 0 only when every write end is closed. The parent closed its own above, and
    // the child's went with its death. A report may arrive in pieces, so partial counts the bytes
    // of done received so far.
    while ((got = ::read(report[0], bytes + partial, sizeof done - partial)) > 0 || (got < 0 && errno == EINTR)) {
      if (got < 0) continue;
      partial += static_cast<std::size_t>(got);
      if (partial < sizeof done) continue;
      partial = 0;
      // Reports rise by one. With onDisk at 6 the first must be 7, so a lost or repeated one shows
      // here.
      ASSERT_EQ(done, reported + 1) << "reports out of order";
      reported = done;
    }
    ::close(report[0]);
    ASSERT_EQ(partial, 0u) << "torn report";
    // Besides the kill, a normal end with code 0 is accepted, for a child that finished all its
    // writes first. Codes 2 to 4 fail the test.
    ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "child ended with status " << status;

    Warnings warnings;
    // Opening must give no warning even though the child may have died in the middle of a save. It
    // also clears the dead child's temporary file, which the check of the folder at the end relies
    // on.
    FilePreferenceStore fresh(path, warnings.sink());
    ASSERT_TRUE(warnings.lines.empty()) << warnings.all();
    // The kill can fall between a save and its report, so the file may be one write ahead, but not
    // two, since each write is reported before the next begins. With 6 reported, counter 3 with
    // text 3 is state 6, and counter 4 with text 3 is state 7.
    if (holdsStateAfter(fresh, reported)) {
      onDisk = reported;
    } else if (holdsStateAfter(fresh, reported + 1)) {
      onDisk = reported + 1;
      // Counts the rounds in which the kill fell between save and report. It is recorded for
      // information only, as no run is sure to hit that gap.
      ++roundsWithInFlightWrite;
    } else {
      FAIL() << "after write " << reported << " the file holds counter " << fresh.getInt("counter") << " and a text of "
             << fresh.getString("text").size() << " bytes";
    }
  }
  // These properties go into the GoogleTest report, where they show how much a run really covered.
  RecordProperty("writes", std::to_string(onDisk));
  RecordProperty("roundsWithInFlightWrite", std::to_string(roundsWithInFlightWrite));
  EXPECT_GT(onDisk, 0) << "the child never finished a write, so nothing was tested";
  EXPECT_EQ(folder.names(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace quiz
