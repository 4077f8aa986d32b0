/*
 * Spaces advertisements by comparing the clock with timeSinceAdShown, which holds a moment, not a
 * duration.
 */
#include "Classes/menus/common/Interstitial.h"

#include "Classes/core/Helpers.h"
#include "Classes/core/RunState.h"
#include "platform/AdService.h"

namespace {

constexpr float kSecondsBetweenAds = 60;
constexpr const char* kLocation = "Default";

}  // namespace

void showInterstitialIfDue() {
    if (CACurrentMediaTime() - timeSinceAdShown <= kSecondsBetweenAds) return;
    // Set even when no advertisement is cached, so a miss also starts a new wait.
    timeSinceAdShown = CACurrentMediaTime();

    auto& ads = platform::adService();
    if (ads.hasCachedInterstitial(kLocation)) ads.showInterstitial(kLocation);
    ads.cacheInterstitial(kLocation);
}
