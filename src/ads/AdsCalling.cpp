/*
 * Forwards button presses to the ad manager, which withOrchestrator looks up at each press;
 * without a manager the press is dropped. The sequence buttons pass fixed positions in
 * adSequences, so reordering that list changes what they show, and a position past its end shows
 * nothing.
 */
#include "ads/AdsCalling.h"

#include "ads/AdManager.h"

namespace {
template <class Call>
void withOrchestrator(Call call) {
    if (AdManager* ads = AdManager::Instance()) call(*ads);
}
void sequence(int id) {
    withOrchestrator([id](AdManager& ads) { ads.ShowSequence(id); });
}
} // namespace

void AdsCalling::IntertialNetOne() { sequence(0); }
void AdsCalling::VideoAd() { sequence(1); }
void AdsCalling::VideoRewarded() { sequence(2); }
void AdsCalling::REwadedNetOne() { sequence(3); }
void AdsCalling::NetTwointer() { sequence(4); }
void AdsCalling::NetTwoRewarded() { sequence(5); }
void AdsCalling::Banner() { withOrchestrator([](AdManager& ads) { ads.ShowBanner(); }); }
void AdsCalling::Banner2() { withOrchestrator([](AdManager& ads) { ads.ShowBanner02(); }); }
void AdsCalling::Reactanle() { withOrchestrator([](AdManager& ads) { ads.ShowNetOneBannerRectangle(); }); }
void AdsCalling::NetTwobannerCalling() { withOrchestrator([](AdManager& ads) { ads.ShowNetTwoBanner(); }); }
