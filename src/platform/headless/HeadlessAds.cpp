/*
 * Stands in for an ad SDK with log lines and flags. An ad has to be loaded before it is shown, and
 * show triggers no callback: reward and close reports come from deliverReward and deliverClose,
 * which reach the rewarded ads through a set of raw pointers.
 */
#include "platform/headless/HeadlessAds.h"

#include <vector>

namespace quiz {

namespace {

class HeadlessInterstitial : public InterstitialAd {
 public:
  HeadlessInterstitial(HeadlessAds& sdk, std::string slot) : sdk_(sdk), slot_(std::move(slot)) {}
  void load(const AdRequest&) override {
    requested_ = true;
    sdk_.log().write("ad load " + slot_);
  }
  // The slot is asked again at each call, so setReady can still change the answer after load.
  // Nothing resets shown_, so one object is shown at most once and a second show logs a skip.
  bool isLoaded() const override { return requested_ && !shown_ && sdk_.ready(slot_); }
  void show() override {
    if (!isLoaded()) {
      sdk_.log().write("ad skip " + slot_);
      return;
    }
    shown_ = true;
    sdk_.log().write("ad show " + slot_);
  }

 private:
  HeadlessAds& sdk_;
  std::string slot_;
  bool requested_ = false;
  bool shown_ = false;
};

class HeadlessRewarded : public RewardedAd {
 public:
  explicit HeadlessRewarded(HeadlessAds& sdk) : sdk_(sdk) {}
  // Takes the raw pointer out of the set before it dangles, which requires HeadlessAds to outlive
  // its ads.
  ~HeadlessRewarded() override { sdk_.forget(this); }
  void load(const AdRequest&) override {
    requested_ = true;
    sdk_.log().write("ad load rewarded");
    // Readiness is judged now: a slot made ready later brings no onLoaded. The report is posted,
    // not called inside load, so a load in frame 10 reports in frame 11.
    if (sdk_.ready("rewarded"))
      sdk_.mainThread().post([this] {
        if (onLoaded) onLoaded();
      });
  }
  bool isLoaded() const override { return requested_ && !shown_ && sdk_.ready("rewarded"); }
  void show() override {
    if (!isLoaded()) {
      sdk_.log().write("ad skip rewarded");
      return;
    }
    shown_ = true;
    sdk_.log().write("ad show rewarded");
  }

 private:
  HeadlessAds& sdk_;
  bool requested_ = false;
  bool shown_ = false;
};

}  // namespace

bool HeadlessAds::ready(const std::string& slot) const {
  auto found = ready_.find(slot);
  return found == ready_.end() || found->second;
}

std::unique_ptr<InterstitialAd> HeadlessAds::createInterstitial(const std::string& slot,
                                                                const std::string&) {
  return std::make_unique<HeadlessInterstitial>(*this, slot);
}

std::unique_ptr<RewardedAd> HeadlessAds::createRewarded(const std::string&) {
  auto ad = std::make_unique<HeadlessRewarded>(*this);
  rewarded_.insert(ad.get());
  return ad;
}

void HeadlessAds::deliverReward() {
  // Walks a copy, so an ad created by a callback joins the set without getting this report.
  // Neither requested_ nor shown_ is consulted: a script may deliver a reward at any moment.
  std::vector<RewardedAd*> live(rewarded_.begin(), rewarded_.end());
  for (RewardedAd* ad : live)
    if (ad->onEarnedReward) ad->onEarnedReward(1);
}

void HeadlessAds::deliverClose() {
  std::vector<RewardedAd*> live(rewarded_.begin(), rewarded_.end());
  for (RewardedAd* ad : live)
    if (ad->onClosed) ad->onClosed();
}

}  // namespace quiz
