/*
 * Each update takes unscaled time off secondsLeft; at zero the ad either closes itself or swaps
 * its countdown text for the close control. However often close() is called, the ending runs once.
 */
#include "platform/adsdk/FullScreenAd.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace engine {

void FullScreenAd::start() { Log::info("Ad on screen: " + what); }

void FullScreenAd::update() {
    if (closing_) return;
    secondsLeft -= Time::unscaledDeltaTime();
    if (secondsLeft > 0.f) {
        // Rounded up, so 4.2 seconds left reads "Closes in 5" and the text never shows 0.
        if (countdown) countdown->text = "Closes in " + std::to_string(int(std::ceil(secondsLeft)));
        return;
    }
    if (closesOnItsOwn) return close();
    if (countdown) countdown->text.clear();
    if (closeControl) closeControl->setActive(true);
}

void FullScreenAd::onGui(Gui& gui) { gui.coverAll(); }

void FullScreenAd::close() {
    if (closing_) return;
    // Set before the callback, so a close() made from inside closed() returns at once.
    closing_ = true;
    Log::info("Ad closed: " + what);
    destroy(gameObject());
    if (closed) closed();
}

} // namespace engine
