#pragma once
// The advertising SDK as the game uses it: interstitials and one rewarded
// advertisement. Reports reach their handlers on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace quiz {

struct AdRequest {};  // the default request: no keywords, no targeting

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;
  // True once an advertisement is ready and until it is shown.
  virtual bool isLoaded() const = 0;
  // Covers the game and returns at once.
  virtual void show() = 0;
  std::function<void()> onClosed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  std::function<void()> onLoaded;
  std::function<void(int amount)> onEarnedReward;
  std::function<void()> onClosed;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // `slot` names the placement for the log: menu, match1, match2, match3, rewarded.
  virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& slot,
                                                             const std::string& unitId) = 0;
  virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
};

}  // namespace quiz
