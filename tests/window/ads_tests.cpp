// The window build's own advertisements and sign-in, on a virtual clock:
// when they load, what the panel lets through, and which reports arrive.
#include <gtest/gtest.h>

#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlServices.h"

namespace quiz::sdl {
namespace {

// Drives the advertisements without a window or real time; a test calls frame or pass to let
// loading, countdowns and reports move on.
class AdsTest : public ::testing::Test {
 protected:
  // One frame `seconds` after the previous one, run as the platform runs it.
  void frame(double seconds = 1.0 / 60) {
    // The cast drops the fraction, so a frame counts 16666 microseconds and sixty of them fall 40
    // short of a second. That is why the tests add a margin when they wait for a limit.
    micros_ += static_cast<std::int64_t>(seconds * 1e6);
    clock.beginFrame(micros_, static_cast<float>(seconds));
    later.postDue();
    ads.update();
    // The queue runs last, so reports that the two calls before it have posted can go out in the
    // same frame.
    queue.runDue();
  }
  void pass(double seconds) {
    // Adding a half rounds to the nearest whole frame: 1.1 seconds is 66 frames, and a length
    // under half a frame runs none.
    for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i) frame();
  }
  bool logged(const std::string& what) const {
    for (const std::string& line : log.lines())
      if (line.find(what) != std::string::npos) return true;
    return false;
  }
  // The tap goes to the control's place whether or not the control has appeared yet.
  void tapClose() { ads.tap(Vec2{SdlAds::kCloseX, SdlAds::kCloseY}); }

  // Each of these is built from members above it, so the order of declaration matters.
  Clock clock;
  EventLog log{clock};
  MainThreadQueue queue{clock};
  Later later{clock, queue};
  SdlAds ads{clock, log, queue, later};
  std::int64_t micros_ = 0;
};

TEST_F(AdsTest, AnInterstitialLoadsAfterAMomentAndIsShownOnce) {
  auto ad = ads.createInterstitial("match1", "unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->show();  // not even asked to load
  EXPECT_TRUE(logged("ad skip match1"));
  ad->load(AdRequest{});
  EXPECT_TRUE(logged("ad load match1"));
  pass(SdlAds::kLoadSeconds / 2);
  EXPECT_FALSE(ad->isLoaded());
  // One and a half load times have passed in all, well beyond the limit.
  pass(SdlAds::kLoadSeconds);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  EXPECT_TRUE(logged("ad show match1"));
  EXPECT_FALSE(ad->isLoaded());  // showing uses it up
  // An assertion, because the next line reads through the pointer.
  ASSERT_NE(ads.panel(), nullptr);
  EXPECT_FALSE(ads.panel()->rewarded);
  EXPECT_EQ(closed, 0);
}

TEST_F(AdsTest, ThePanelClosesOnlyByItsCloseControlOnceThatHasAppeared) {
  auto ad = ads.createInterstitial("menu", "unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  ad->show();
  pass(SdlAds::kCloseAfterSeconds / 2);
  EXPECT_FALSE(ads.closeAvailable());
  tapClose();
  EXPECT_NE(ads.panel(), nullptr);  // too early
  // The early tap neither closed the panel nor restarted its time, so one and a half periods have
  // now gone by.
  pass(SdlAds::kCloseAfterSeconds);
  EXPECT_TRUE(ads.closeAvailable());
  ads.tap(Vec2{540, 960});  // the middle of the panel
  EXPECT_NE(ads.panel(), nullptr);
  tapClose();
  // The panel goes at once; only the report waits for the queue.
  EXPECT_EQ(ads.panel(), nullptr);
  EXPECT_EQ(closed, 0);  // the report comes on the main thread, in the next frame
  frame();
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsTest, AnUnreadySlotNeverCountsAsLoaded) {
  ads.setReady("match2", false);
  auto ad = ads.createInterstitial("match2", "unit");
  ad->load(AdRequest{});
  // Three load times rule out an answer that is merely late.
  pass(SdlAds::kLoadSeconds * 3);
  EXPECT_FALSE(ad->isLoaded());
  ad->show();
  EXPECT_TRUE(logged("ad skip match2"));
  EXPECT_EQ(ads.panel(), nullptr);
  ads.setReady("match2", true);  // a later load fills again
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  EXPECT_TRUE(ad->isLoaded());
}

// Counts the reports and keeps their order, which the counters alone could not show. The callbacks
// hold a pointer to this object, so it must stay in place while reports can still arrive.
struct RewardedReports {
  int loaded = 0, rewards = 0, closed = 0;
  std::vector<std::string> order;
  void attach(RewardedAd& ad) {
    ad.onLoaded = [this] { ++loaded; };
    ad.onEarnedReward = [this](int) {
      ++rewards;
      order.push_back("reward");
    };
    ad.onClosed = [this] {
      ++closed;
      order.push_back("closed");
    };
  }
};

TEST_F(AdsTest, TheRewardComesOnlyWhenWatchedToTheEndThenTheClose) {
  auto ad = ads.createRewarded("unit");
  RewardedReports reports;
  reports.attach(*ad);
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  EXPECT_EQ(reports.loaded, 1);
  ad->show();
  EXPECT_EQ(ads.rewardSecondsLeft(), static_cast<int>(SdlAds::kRewardSeconds));
  // One second before the end, so there is still no reward.
  pass(SdlAds::kRewardSeconds - 1);
  EXPECT_GT(ads.rewardSecondsLeft(), 0);
  EXPECT_EQ(reports.rewards, 0);
  // The extra tenth carries the countdown past its end despite the rounding of frames.
  pass(1.1);
  EXPECT_EQ(ads.rewardSecondsLeft(), 0);
  EXPECT_EQ(reports.rewards, 1);
  pass(2);
  EXPECT_EQ(reports.rewards, 1);  // once
  tapClose();
  frame();
  EXPECT_EQ(reports.order, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdsTest, ClosingTheRewardedAdvertisementEarlyGrantsNothing) {
  auto ad = ads.createRewarded("unit");
  RewardedReports reports;
  reports.attach(*ad);
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  ad->show();
  // Late enough for the close control but before the reward is due.
  pass(SdlAds::kCloseAfterSeconds + 0.1);
  tapClose();
  // A whole reward period after the close shows that the countdown did not go on without its
  // panel.
  pass(SdlAds::kRewardSeconds);
  EXPECT_EQ(reports.order, std::vector<std::string>{"closed"});
}

TEST_F(AdsTest, AScriptCanDeliverTheRewardedReportsAtOnce) {
  auto ad = ads.createRewarded("unit");
  RewardedReports reports;
  reports.attach(*ad);
  // The callback runs inside this call; no frame passes before the count is checked.
  ads.deliverReward();  // no panel: straight to the live advertisement
  EXPECT_EQ(reports.rewards, 1);
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  ad->show();
  ads.deliverReward();  // ends the countdown now
  ads.deliverReward();  // no second reward from the same showing
  // One from the call without a panel and one from this showing.
  EXPECT_EQ(reports.rewards, 2);
  EXPECT_EQ(ads.rewardSecondsLeft(), 0);
  // Unlike a tap on the close control, this delivers the report before it returns, so no frame is
  // needed.
  ads.deliverClose();
  EXPECT_EQ(ads.panel(), nullptr);
  EXPECT_EQ(reports.closed, 1);
}

TEST_F(AdsTest, ReportsOfAnAdvertisementThatIsGoneAreDropped) {
  auto ad = ads.createRewarded("unit");
  RewardedReports reports;
  reports.attach(*ad);
  ad->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  ad->show();
  ad.reset();  // the scene that owned it ended
  pass(SdlAds::kRewardSeconds + 0.1);
  ASSERT_NE(ads.panel(), nullptr);  // the panel stays until closed
  tapClose();
  frame();
  EXPECT_EQ(ads.panel(), nullptr);
  // The recorder is still alive and would have noted a report, so an empty list means that neither
  // the reward nor the close was delivered.
  EXPECT_TRUE(reports.order.empty());
}

TEST_F(AdsTest, ASecondPanelWaitsAndStartsItsTimeWhenItComesUp) {
  auto first = ads.createInterstitial("match1", "unit");
  auto second = ads.createInterstitial("match2", "unit");
  first->load(AdRequest{});
  second->load(AdRequest{});
  pass(SdlAds::kLoadSeconds + 0.1);
  first->show();
  second->show();
  // Both have been asked to show for longer than the close delay. If the second's time had started
  // at show, its close control would be available as soon as it came up.
  pass(SdlAds::kCloseAfterSeconds + 1);
  tapClose();
  ASSERT_NE(ads.panel(), nullptr);
  EXPECT_EQ(ads.panel()->slot, "match2");
  EXPECT_FALSE(ads.closeAvailable());
}

TEST_F(AdsTest, SignInAnswersAfterAMomentWithTheResultAScriptChose) {
  LocalGameServices services(log, later);
  std::vector<bool> results;
  // The chosen result holds for one sign-in only: the first fails, and the second is back to
  // success.
  services.setNextResult(false);
  services.signIn([&](bool ok) { results.push_back(ok); });
  services.signIn([&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(logged("signin"));
  EXPECT_TRUE(results.empty());
  pass(LocalGameServices::kAnswerSeconds + 0.1);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(logged("signin fail"));
  EXPECT_TRUE(logged("signin ok"));
}

TEST_F(AdsTest, ASceneChangeDropsTheDelayedReports) {
  LocalGameServices services(log, later);
  bool answered = false;
  services.signIn([&](bool) { answered = true; });
  // Clearing drops the waiting answer, so the callback never runs even after three times the usual
  // delay.
  later.clear();
  pass(LocalGameServices::kAnswerSeconds * 3);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace quiz::sdl
