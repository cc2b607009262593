/*
 * Loads are parked until setConsent() has been called, then drawn as filled or failed and queued
 * on the ad's relay until the latency has passed. Full-screen shows go to the ad screen, and their
 * callbacks come back through the same relay.
 */
#include "platform/adsdk/SecondNetworkSdk.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkAd.h"
#include "platform/adsdk/SecondNetworkRelay.h"
#include "platform/core/Time.h"

namespace engine {

void SecondNetworkSdk::setConsent(bool personalised) {
    consent_ = personalised;
    std::vector<std::weak_ptr<SecondNetworkAd>> waiting;
    // Emptying the list first means a later change of consent does not answer these loads again.
    waiting.swap(waitingForConsent_);
    for (const auto& weak : waiting)
        if (const auto ad = weak.lock()) answer(ad);
}

void SecondNetworkSdk::load(const std::shared_ptr<SecondNetworkAd>& ad) {
    ad->loaded = false;
    // Tests whether there is an answer, not what it is: a stored false lets loads through too.
    if (!consent_) {
        waitingForConsent_.push_back(ad);
        return;
    }
    answer(ad);
}

void SecondNetworkSdk::answer(const std::shared_ptr<SecondNetworkAd>& ad) {
    SecondNetworkRelay* relay = ad->relay.get();
    // Leaves before the draw, so an unregistered ad does not use up a number of the seeded
    // sequence.
    if (!relay) return;
    const bool fills = std::uniform_real_distribution<float>(0.f, 1.f)(fills_) < settings_.fillRate;
    // Latency counts from this moment, not from the request: a load asked at 2 with consent given
    // at 10 and a latency of 1 is due at 11.
    const double due = Time::timeAsDouble() + double(settings_.latency);
    if (fills) {
        relay->deliver(ad, due, [](SecondNetworkAd& a) {
            a.loaded = true;
            a.onLoaded.raise();
        });
        return;
    }
    relay->deliver(ad, due, [message = settings_.failure](SecondNetworkAd& a) { a.onFailed.raise(message); });
}

void SecondNetworkSdk::deliverNow(const std::shared_ptr<SecondNetworkAd>& ad,
                                  std::function<void(SecondNetworkAd&)> callback) {
    // Due at once, but still raised by the relay's update and not within this call.
    if (SecondNetworkRelay* relay = ad->relay.get()) relay->deliver(ad, Time::timeAsDouble(), std::move(callback));
}

void SecondNetworkSdk::showFullScreen(const std::shared_ptr<SecondNetworkAd>& ad, bool rewarded) {
    if (!ad->loaded) return;
    ad->loaded = false;
    deliverNow(ad, [](SecondNetworkAd& a) { a.onImpression.raise(); });
    const bool watched = settings_.result == ShowResult::Finished;
    const std::string what = std::string("second network ") + (rewarded ? "rewarded video " : "interstitial ") + ad->placementId;
    // Held weakly so the screen's callback does not keep a disposed ad alive; if it is gone by the
    // close, no closing events are raised.
    std::weak_ptr<SecondNetworkAd> weak = ad;
    AdSdk::current().screen().showFullScreen(what, settings_.showSeconds, [this, weak, rewarded, watched] {
        const auto closing = weak.lock();
        if (!closing) return;
        deliverNow(closing, [rewarded, watched](SecondNetworkAd& a) {
            if (rewarded) (watched ? a.onRewardValidated : a.onRewardNotValidated).raise();
            a.onClosed.raise();
            a.onActivityDestroyed.raise();
        });
    });
}

} // namespace engine
