#pragma once
// The window build's own advertisements: no network, a full-screen panel of
// ours drawn over the game. An advertisement loads after a short delay; an
// interstitial can be closed after a few seconds; the rewarded one counts
// down and grants its reward only when watched to the end. Every report
// reaches the game on the main thread. The game's clock keeps running
// while a panel is up.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "platform/MainThreadQueue.h"
#include "platform/log/EventLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/routines/Clock.h"
#include "platform/sdl/Later.h"

namespace quiz::sdl {

class SdlAds : public AdsSdk {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kCloseAfterSeconds = 3.0;
  static constexpr double kRewardSeconds = 8.0;
  // The close control, in scene units of the reference screen (top right).
  static constexpr float kCloseX = 990.0f, kCloseY = 1830.0f, kCloseSize = 120.0f;

  SdlAds(const Clock& clock, EventLog& log, MainThreadQueue& mainThread, Later& later)
      : clock_(clock), log_(log), mainThread_(mainThread), later_(later) {}

  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& slot,
                                                     const std::string& unitId) override;
  std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;

  // A slot that is not ready never fills (as with no advertisement to give).
  void setReady(const std::string& slot, bool ready) { ready_[slot] = ready; }
  bool ready(const std::string& slot) const;

  // ---- the panel on screen ----
  struct Panel {
    int ad = 0;  // the advertisement's id; it may be gone by now
    std::string slot;
    bool rewarded = false;
    std::int64_t shownAt = 0;  // game time, microseconds
    bool rewardGranted = false;
  };
  const Panel* panel() const { return panels_.empty() ? nullptr : &panels_.front(); }
  bool closeAvailable() const;
  // Whole seconds until the rewarded advertisement's reward; 0 once earned.
  int rewardSecondsLeft() const;
  // Each frame: the rewarded countdown ending grants the reward.
  void update();
  // A tap on the panel at a scene point; only the close control reacts.
  void tap(Vec2 point);
  // Takes the panel down and reports it closed.
  void dismiss();

  // Reports delivered now, as a test script asks for them: the reward
  // ends the countdown of a rewarded panel; the close takes it down. With
  // no rewarded panel up they reach every live rewarded advertisement.
  void deliverReward();
  void deliverClose();

  // ---- used by the advertisement objects ----
  struct State {
    std::string slot;
    bool rewarded = false;
    bool requested = false;
    bool filled = false;
    bool shown = false;
    InterstitialAd* interstitial = nullptr;
    RewardedAd* rewardedAd = nullptr;
  };
  State* state(int id);
  void load(int id);
  bool isLoaded(int id) const;
  void show(int id);
  void forget(int id) { ads_.erase(id); }

 private:
  void grantReward(Panel& panel, bool now);
  void reportClosed(int id, bool now);
  int popPanel();  // the advertisement it showed
  void run(std::function<void()> task, bool now);

  const Clock& clock_;
  EventLog& log_;
  MainThreadQueue& mainThread_;
  Later& later_;
  std::map<std::string, bool> ready_;
  std::map<int, State> ads_;
  int nextId_ = 1;
  std::deque<Panel> panels_;
};

}  // namespace quiz::sdl
