#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/SongPack.h"
#include "platform/Settings.h"
#include "platform/audio/OggLength.h"

namespace quiz {
namespace {

TEST(SettingsTest, TheGameSettingsFileHasEveryEntry) {
  Settings settings = Settings::load(std::string(QUIZ_SOURCE_DIR) + "/assets/settings.json");
  for (const char* key : {"store", "second_store", "tolvane_store", "sponsor"})
    EXPECT_FALSE(settings.address(key).empty()) << key;
  for (const char* slot : {"menu", "match1", "match2", "match3", "rewarded"})
    EXPECT_FALSE(settings.adUnit(slot).empty()) << slot;
  // The menu's interstitial shares the unit of the match's first.
  EXPECT_EQ(settings.adUnit("menu"), settings.adUnit("match1"));
  EXPECT_EQ(settings.leaderboards.size(), 3u);
}

TEST(SettingsTest, ABrokenSettingsFileNamesTheEntry) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"[", "settings file s.json: not valid JSON"},
      {R"({"adUnits": {}})", "needs an object \"addresses\""},
      {R"({"addresses": {"store": "a", "second_store": "b", "tolvane_store": "c"}})", "\"addresses.sponsor\" must be a text"},
  };
  for (const Case& c : cases) {
    try {
      Settings::parse(c.json, "s.json");
      ADD_FAILURE() << c.json;
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// Clip lengths come from the decoded file at its own sample rate.
TEST(OggLengthTest, ClipLengthsFromTheFiles) {
  const std::string fixtures = std::string(QUIZ_TEST_DIR) + "/fixtures/packs/small/clips/";
  ASSERT_TRUE(oggLengthSeconds(fixtures + "a.ogg").has_value());
  EXPECT_NEAR(*oggLengthSeconds(fixtures + "a.ogg"), 2.0, 0.01);
  EXPECT_NEAR(*oggLengthSeconds(fixtures + "b.ogg"), 3.0, 0.01);
  EXPECT_FALSE(oggLengthSeconds(fixtures + "missing.ogg").has_value());
  EXPECT_FALSE(oggLengthSeconds(std::string(QUIZ_TEST_DIR) + "/fixtures/packs/small/mixed.tsv").has_value());
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

// The demo pack as the build renders it: every row passes the loader, and
// its clips decode to the 15 to 30 seconds a question needs.
TEST(DemoPackTest, LoadsAndItsClipsDecode) {
  const SongPack pack = SongPack::load(std::string(QUIZ_BUILD_DIR) + "/packs/demo");
  for (const SongList* list : {&pack.mixed, &pack.polish, &pack.english}) {
    const std::optional<double> seconds = oggLengthSeconds(list->rows.front().clipFile);
    ASSERT_TRUE(seconds.has_value()) << list->rows.front().clipFile;
    EXPECT_GE(*seconds, 15.0) << list->rows.front().clipFile;
    EXPECT_LE(*seconds, 30.0) << list->rows.front().clipFile;
  }
}

}  // namespace
}  // namespace quiz
