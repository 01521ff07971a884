// The menu's interstitial: prepared at every menu start, shown at launch.
#include "menu/StartGry.h"

namespace quiz {

void StartGry::RequestInterstitialAds3() {
  interstitial3 = services_.ads.createInterstitial("menu", services_.settings.adUnit("menu"));
  interstitial3->onClosed = [this] { Interstitial_OnAdClosed3(); };
  interstitial3->load(AdRequest{});
}

// The menu does not ask whether the advertisement is ready; the SDK shows
// nothing when it is not.
void StartGry::showInterstitialAd3() {
  if (interstitial3) interstitial3->show();
}

}  // namespace quiz
