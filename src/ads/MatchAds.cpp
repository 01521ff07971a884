// The match's advertisements: three interstitials before rounds 2, 3 and 4
// (the first also at the end of a lost final) and the rewarded one that buys
// the final's second chance. Each is prepared once per match.
#include "match/MainMenager.h"

namespace quiz {

namespace {
std::unique_ptr<InterstitialAd> prepare(Services& services, const std::string& slot, std::function<void()> closed) {
  auto ad = services.ads.createInterstitial(slot, services.settings.adUnit(slot));
  ad->onClosed = std::move(closed);
  ad->load(AdRequest{});
  return ad;
}

// A match interstitial that is not ready when its place comes is skipped.
void showIfLoaded(Services& services, InterstitialAd* ad, const std::string& slot) {
  if (ad && ad->isLoaded()) ad->show();
  else services.log.write("ad skip " + slot);
}
}  // namespace

void MainMenager::RequestInterstitialAds1() {
  interstitial1 = prepare(services_, "match1", [this] { Interstitial_OnAdClosed1(); });
}
void MainMenager::RequestInterstitialAds2() {
  interstitial2 = prepare(services_, "match2", [this] { Interstitial_OnAdClosed2(); });
}
void MainMenager::RequestInterstitialAds3() {
  interstitial3 = prepare(services_, "match3", [this] { Interstitial_OnAdClosed3(); });
}

void MainMenager::RequestRewardedAd() {
  rewardedAd = services_.ads.createRewarded(services_.settings.adUnit("rewarded"));
  rewardedAd->onLoaded = [this] { HandleRewardedAdLoaded(); };
  rewardedAd->onEarnedReward = [this](int) { HandleUserEarnedReward(); };
  rewardedAd->onClosed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->load(AdRequest{});
}

void MainMenager::showInterstitialAd1() { showIfLoaded(services_, interstitial1.get(), "match1"); }
void MainMenager::showInterstitialAd2() { showIfLoaded(services_, interstitial2.get(), "match2"); }
void MainMenager::showInterstitialAd3() { showIfLoaded(services_, interstitial3.get(), "match3"); }

void MainMenager::HandleRewardedAdLoaded() { services_.log.write("rewarded advertisement loaded"); }

// The second chance and the lost final's ending come with the final.
void MainMenager::HandleUserEarnedReward() {}
void MainMenager::HandleRewardedAdClosed() {}

}  // namespace quiz
