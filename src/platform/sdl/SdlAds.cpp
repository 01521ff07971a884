/*
 * Advertisement objects hold only an id and a reference back to SdlAds, which keeps their state in
 * a map and does the work for them. Loading fills an entry after a delay, showing puts a panel at
 * the back of a queue, and closing takes the front panel off and reports to the game. Callbacks
 * find the advertisement by its id at the moment they run, so one destroyed in the meantime is
 * skipped. SdlAds must outlive the objects it creates.
 */
#include "platform/sdl/SdlAds.h"

#include <cmath>
#include <vector>

namespace quiz::sdl {

namespace {

class Interstitial : public InterstitialAd {
 public:
  // The map entry must exist before this runs, since the looked-up pointer is used without a null
  // check; createInterstitial makes it first.
  Interstitial(SdlAds& sdk, int id) : sdk_(sdk), id_(id) { sdk_.state(id_)->interstitial = this; }
  ~Interstitial() override { sdk_.forget(id_); }
  void load(const AdRequest&) override { sdk_.load(id_); }
  bool isLoaded() const override { return sdk_.isLoaded(id_); }
  void show() override { sdk_.show(id_); }

 private:
  SdlAds& sdk_;
  int id_;
};

class Rewarded : public RewardedAd {
 public:
  Rewarded(SdlAds& sdk, int id) : sdk_(sdk), id_(id) { sdk_.state(id_)->rewardedAd = this; }
  ~Rewarded() override { sdk_.forget(id_); }
  void load(const AdRequest&) override { sdk_.load(id_); }
  bool isLoaded() const override { return sdk_.isLoaded(id_); }
  void show() override { sdk_.show(id_); }

 private:
  SdlAds& sdk_;
  int id_;
};

}  // namespace

std::unique_ptr<InterstitialAd> SdlAds::createInterstitial(const std::string& slot, const std::string&) {
  int id = nextId_++;
  ads_[id].slot = slot;
  return std::make_unique<Interstitial>(*this, id);
}

std::unique_ptr<RewardedAd> SdlAds::createRewarded(const std::string&) {
  int id = nextId_++;
  // The slot name is fixed here, so setReady has to be given "rewarded" to control these
  // advertisements.
  ads_[id].slot = "rewarded";
  ads_[id].rewarded = true;
  return std::make_unique<Rewarded>(*this, id);
}

// A slot that setReady was not told about counts as ready.
bool SdlAds::ready(const std::string& slot) const {
  auto found = ready_.find(slot);
  return found == ready_.end() || found->second;
}

// The pointer stays good while other entries come and go, but dies with its own entry, so delayed
// work keeps the id instead.
SdlAds::State* SdlAds::state(int id) {
  auto found = ads_.find(id);
  return found == ads_.end() ? nullptr : &found->second;
}

void SdlAds::load(int id) {
  State* ad = state(id);
  if (!ad) return;
  ad->requested = true;
  log_.write("ad load " + ad->slot);
  // Readiness is read when the delay ends, not when it starts: a slot switched off during that
  // second stays unfilled, and no callback tells the game.
  later_.after(kLoadSeconds, [this, id] {
    State* loaded = state(id);
    if (!loaded || !ready(loaded->slot)) return;
    loaded->filled = true;
    if (loaded->rewardedAd && loaded->rewardedAd->onLoaded) loaded->rewardedAd->onLoaded();
  });
}

bool SdlAds::isLoaded(int id) const {
  auto found = ads_.find(id);
  if (found == ads_.end()) return false;
  const State& ad = found->second;
  // Nothing clears shown, so each advertisement object comes up at most once, and loading it again
  // does not change that.
  return ad.requested && ad.filled && !ad.shown && ready(ad.slot);
}

void SdlAds::show(int id) {
  State* ad = state(id);
  if (!ad) return;
  if (!isLoaded(id)) {
    log_.write("ad skip " + ad->slot);
    return;
  }
  ad->shown = true;
  log_.write("ad show " + ad->slot);
  Panel panel;
  panel.ad = id;
  panel.slot = ad->slot;
  panel.rewarded = ad->rewarded;
  // This time only holds if the panel is in front at once; popPanel stamps it anew for one that
  // had to queue.
  panel.shownAt = clock_.nowMicros();
  panels_.push_back(panel);
}

bool SdlAds::closeAvailable() const {
  const Panel* up = panel();
  // The three seconds become 3000000 microseconds, and a panel exactly that old can already be
  // closed.
  return up && clock_.nowMicros() - up->shownAt >= static_cast<std::int64_t>(kCloseAfterSeconds * 1e6);
}

int SdlAds::rewardSecondsLeft() const {
  const Panel* up = panel();
  if (!up || !up->rewarded || up->rewardGranted) return 0;
  double left = kRewardSeconds - static_cast<double>(clock_.nowMicros() - up->shownAt) / 1e6;
  // Rounding up keeps the countdown at 1 until the very end: after 0.5 s, 7.5 shows as 8; after
  // 7.2 s, 0.8 shows as 1; from 8 s on it is 0.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void SdlAds::run(std::function<void()> task, bool now) {
  if (now) task();
  else mainThread_.post(std::move(task));
}

void SdlAds::grantReward(Panel& panel, bool now) {
  // Marked before the report is delivered, so that update does not grant it again while a posted
  // task is still waiting.
  panel.rewardGranted = true;
  log_.write("ad reward rewarded");
  int id = panel.ad;
  run([this, id] {
    if (State* ad = state(id); ad && ad->rewardedAd && ad->rewardedAd->onEarnedReward)
      ad->rewardedAd->onEarnedReward(1);
  }, now);
}

void SdlAds::reportClosed(int id, bool now) {
  run([this, id] {
    State* ad = state(id);
    if (!ad) return;
    if (ad->interstitial && ad->interstitial->onClosed) ad->interstitial->onClosed();
    if (ad->rewardedAd && ad->rewardedAd->onClosed) ad->rewardedAd->onClosed();
  }, now);
}

void SdlAds::update() {
  if (panels_.empty()) return;
  Panel& up = panels_.front();
  if (up.rewarded && !up.rewardGranted && rewardSecondsLeft() == 0) grantReward(up, false);
}

void SdlAds::tap(Vec2 point) {
  if (!closeAvailable()) return;
  // Half of 120 is 60, so the control reacts for x from 930 to 1050 and y from 1770 to 1890, edges
  // included.
  float half = kCloseSize / 2.0f;
  if (std::fabs(point.x - kCloseX) <= half && std::fabs(point.y - kCloseY) <= half) dismiss();
}

// Needs at least one panel in the queue. The front is copied because pop_front destroys it while
// its slot and id are still needed.
int SdlAds::popPanel() {
  Panel gone = panels_.front();
  panels_.pop_front();
  // A panel that waited behind another starts its time when it comes up.
  if (!panels_.empty()) panels_.front().shownAt = clock_.nowMicros();
  log_.write("ad close " + gone.slot);
  return gone.ad;
}

// A rewarded panel closed before its countdown ends reports only the close, without a reward.
void SdlAds::dismiss() {
  if (panels_.empty()) return;
  reportClosed(popPanel(), false);
}

void SdlAds::deliverReward() {
  if (!panels_.empty() && panels_.front().rewarded) {
    if (!panels_.front().rewardGranted) grantReward(panels_.front(), true);
    return;
  }
  // Ids are gathered first because a callback may create or destroy advertisements, which would
  // upset a loop running over the map itself.
  std::vector<int> live;
  for (auto& [id, ad] : ads_)
    if (ad.rewardedAd) live.push_back(id);
  for (int id : live)
    if (State* ad = state(id); ad && ad->rewardedAd && ad->rewardedAd->onEarnedReward) ad->rewardedAd->onEarnedReward(1);
}

void SdlAds::deliverClose() {
  if (!panels_.empty() && panels_.front().rewarded) {
    // The panel is already down when the callback runs, and an outstanding reward is not granted.
    return reportClosed(popPanel(), true);
  }
  std::vector<int> live;
  for (auto& [id, ad] : ads_)
    if (ad.rewardedAd) live.push_back(id);
  for (int id : live)
    if (State* ad = state(id); ad && ad->rewardedAd && ad->rewardedAd->onClosed) ad->rewardedAd->onClosed();
}

}  // namespace quiz::sdl
