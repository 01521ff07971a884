#pragma once
// An advertising SDK without advertisements: a script decides which slots
// count as loaded and when the rewarded advertisement reports.
#include <map>
#include <set>
#include <string>

#include "platform/AdsSdk.h"
#include "platform/MainThreadQueue.h"
#include "platform/log/EventLog.h"

namespace quiz {

class HeadlessAds : public AdsSdk {
 public:
  HeadlessAds(EventLog& log, MainThreadQueue& mainThread) : log_(log), mainThread_(mainThread) {}

  // Whether advertisements of `slot` count as loaded from now on (default yes).
  void setReady(const std::string& slot, bool ready) { ready_[slot] = ready; }
  bool ready(const std::string& slot) const;
  // The rewarded advertisement's reports, delivered now to every live one.
  void deliverReward();
  void deliverClose();

  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& slot,
                                                     const std::string& unitId) override;
  std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;

  EventLog& log() { return log_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  void forget(RewardedAd* ad) { rewarded_.erase(ad); }

 private:
  EventLog& log_;
  MainThreadQueue& mainThread_;
  std::map<std::string, bool> ready_;
  std::set<RewardedAd*> rewarded_;
};

}  // namespace quiz
