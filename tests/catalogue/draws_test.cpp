/*
 * Starts real matches on the headless platform and calls their song draws directly. The tests look
 * at the drawn indices, the titles gathered over the match, the performer labels and the log. The
 * song set lives in static session flags, so a test picks it before startMatch and the teardown
 * resets the session.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/GameScenes.h"
#include "match/MainMenager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quiz {
namespace {

// A match on a pack with the fewest titles the loader accepts, started
// directly (one player), whose draws are called one round after another.
class DrawsTest : public ::testing::Test {
 protected:
  // The returned match belongs to the platform, so the reference lasts only until the next
  // startMatch or the teardown.
  MainMenager& startMatch(unsigned seed, const std::string& pack = "thin") {
    HeadlessOptions options;
    options.seed = seed;
    options.paths = defaultAssetPaths();
    options.paths.pack = std::string(QUIZ_TEST_DIR) + "/fixtures/packs/" + pack;
    platform = std::make_unique<HeadlessPlatform>(options);
    platform->director.setFactory([this](int index) { return makeGameScene(index, platform->services); });
    platform->director.startNow(kMatchScene);
    return *dynamic_cast<MainMenager*>(platform->director.controller());
  }
  void TearDown() override {
    platform.reset();
    resetSession();
  }
  std::unique_ptr<HeadlessPlatform> platform;
};

TEST_F(DrawsTest, NoTitleTwiceInAMatchEvenAmongManyRepeats) {
  struct Set {
    bool mixed, polish, english;
    int categoryLast, duelFirst, duelLast, finalFirst, finalLast;
  };
  // Pool bounds are inclusive. Mixed and Polish use one range for both the duel and the final,
  // while the English duel draws from 0 to 314 and its final from 316 to 356.
  const Set sets[] = {{true, false, false, 249, 251, 348, 251, 348},
                      {false, true, false, 189, 191, 260, 191, 260},
                      {false, false, true, 314, 0, 314, 316, 356}};
  for (const Set& set : sets) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      SessionFlags::chooseSongs(set.mixed, set.polish, set.english);
      MainMenager& match = startMatch(seed);
      match.SecondRoundRandom();
      match.FirstRounRandom();
      // kolo_piosenka_nr holds the last draw only.
      match.ThirdRoundRandom();
      for (int slot = 0; slot < 6; ++slot) {
        EXPECT_GE(match.kolo_piosenka_nr[slot], set.duelFirst);
        EXPECT_LE(match.kolo_piosenka_nr[slot], set.duelLast);
        EXPECT_EQ(match.Wykonawcy[slot]->text(), "") << "round 3 keeps its performers back";
        // The names are still stored for the round although the labels stay empty.
        EXPECT_EQ(match.wykonawcyRunda[slot], match.singerName[match.kolo_piosenka_nr[slot]]);
      }
      match.FourthRoundRandom(0);
      for (int slot = 0; slot < 7; ++slot) {
        EXPECT_GE(match.kolo_piosenka_nr[slot], set.finalFirst);
        EXPECT_LE(match.kolo_piosenka_nr[slot], set.finalLast);
      }
      // Three draws of 6 titles and the final's 7 make 25. A repeat would make the set below
      // smaller than the list.
      ASSERT_EQ(match.allSongs.size(), 25u);
      std::set<std::string> distinct(match.allSongs.begin(), match.allSongs.end());
      EXPECT_EQ(distinct.size(), 25u) << "seed " << seed;
      EXPECT_EQ(match.currentSong.size(), 7u);
    }
  }
}

TEST_F(DrawsTest, CategoryRoundsShowPerformersAndMayOpenTheBoard) {
  MainMenager& match = startMatch(7);
  // Cleared first, so that the check below can pass only if the draw itself sets it.
  match.nextRound = false;
  match.SecondRoundRandom();
  EXPECT_TRUE(match.nextRound);
  EXPECT_TRUE(match.moneu);
  for (int slot = 0; slot < 6; ++slot) {
    const int index = match.kolo_piosenka_nr[slot];
    // No song set was chosen here, so the default mixed one applies, whose category pool ends at
    // 249.
    EXPECT_LE(index, 249);
    EXPECT_EQ(match.Wykonawcy[slot]->text(), match.singerName[index]);
    EXPECT_FALSE(match.Wykonawcy[slot]->text().empty());
  }
}

TEST_F(DrawsTest, TheSponsorFinalDrawsFromTheCategoryPool) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SessionFlags::chooseSongs(false, false, true);
    SessionFlags::playWithVad = true;
    MainMenager& match = startMatch(seed);
    // No draw is called here: starting the match with the sponsor flag goes straight to round 4
    // and fills the slots. The limit of 314 lies below the normal English final, which begins at
    // 316.
    EXPECT_EQ(match.numerRundy, 4);
    for (int slot = 0; slot < 7; ++slot) EXPECT_LE(match.kolo_piosenka_nr[slot], 314);
  }
}

TEST_F(DrawsTest, PlaySongPlaysTheCurrentSlotOfTheSongSet) {
  SessionFlags::chooseSongs(false, true, false);
  MainMenager& match = startMatch(3, "small");
  // Slot 2 is given song 17 and made current, so the log must name 17 although PlaySong receives
  // 0. No time has passed, hence t=0.000.
  match.kolo_piosenka_nr[2] = 17;
  match.wykonawca = 2;
  match.PlaySong(0);
  EXPECT_EQ(platform->log.lines().back(), "[t=0.000] sound song polish 17");
}

}  // namespace
}  // namespace quiz
