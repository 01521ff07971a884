/*
 * Plays one question 4000 times on a headless match scene and checks how the computer opponents'
 * waits, first turns and right answers are spread. One platform with a fixed seed serves the whole
 * run. Before each question the match fields are reset by hand, then WhichBotAnswer starts the
 * turn and frames are stepped until a ban or points show the outcome. The shares are judged only
 * after the loop, from the tallies.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/GameScenes.h"
#include "match/MainMenager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quiz {
namespace {

// Thousands of questions with unrigged draws: a computer opponent waits 5 to
// 9 whole seconds, A and C share the first turns, and 49 in 100 are right.
TEST(ComputerOpponentsStatistics, WaitsTurnsAndRightAnswers) {
  HeadlessOptions options;
  options.fps = 10;
  options.seed = 4242;
  options.paths = defaultAssetPaths();
  options.paths.pack = std::string(QUIZ_TEST_DIR) + "/fixtures/packs/small";
  HeadlessPlatform platform(options);
  platform.director.setFactory([&](int index) { return makeGameScene(index, platform.services); });
  platform.director.startNow(kMatchScene);
  auto& match = *dynamic_cast<MainMenager*>(platform.director.controller());
  platform.runFrames(100);  // past the round intro

  const int questions = 4000;
  int right = 0, firstTurnsA = 0;
  std::map<int, int> waits;  // whole seconds -> count
  for (int q = 0; q < questions; ++q) {
    // Routines of the previous question must stop before the fields below are reset, or they could
    // still change them.
    match.routines().stopAll();
    match.numerRundy = 1;
    match.botABan = match.botBBan = match.playerBan = false;
    match.BotOdpowiada = match.clickedButton = match.playerGood = match.botCzasMoney = false;
    match.punktyA = match.punktyC = 0;
    match.resetStandsAndLampsForTest();
    const std::int64_t asked = platform.clock.nowMicros();
    match.WhichBotAnswer();
    int seat = 0;
    std::int64_t taken = 0;
    for (int frame = 0; frame < 200 && !(match.botABan || match.botBBan || match.punktyA || match.punktyC); ++frame) {
      platform.runFrame();
      if (!seat && match.StanowiskoGreenA->image->sprite == "goodAnserw") seat = 1;
      if (!seat && match.StanowiskoGreenC->image->sprite == "goodAnserw") seat = 3;
      if (seat && !taken) taken = platform.clock.nowMicros();
    }
    // A seat still at 0 after 200 frames means neither lamp lit, so no wait can be measured.
    ASSERT_NE(seat, 0) << "question " << q << ": no opponent took it";
    if (seat == 1) ++firstTurnsA;
    if (match.punktyA || match.punktyC) ++right;
    const std::int64_t waited = taken - asked;
    ASSERT_EQ(waited % 1000000, 0) << "a wait of " << waited << " us is not whole seconds";
    ++waits[static_cast<int>(waited / 1000000)];
  }
  EXPECT_NEAR(right / double(questions), 0.49, 0.03);
  EXPECT_NEAR(firstTurnsA / double(questions), 0.5, 0.03);
  ASSERT_EQ(waits.size(), 5u);
  for (const auto& [secondsWaited, count] : waits) {
    EXPECT_GE(secondsWaited, 5);
    EXPECT_LE(secondsWaited, 9);
    // Each of the five waits should come up 800 times in 4000, and 680 to 920 pass.
    EXPECT_NEAR(count / double(questions), 0.2, 0.03) << secondsWaited << " s";
  }
}

}  // namespace
}  // namespace quiz
