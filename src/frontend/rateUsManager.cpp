/*
 * Paints the stars up to the picked one, and on confirmation opens the store page only when the
 * pick reaches the limit.
 */
#include "frontend/rateUsManager.h"

#include "game/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

using namespace engine;

void rateUsManager::start() {
    for (const auto& star : btns)
        if (star) star->sprite = blackStar;
}

void rateUsManager::rateUs(int star) {
    press = true;
    ratedStars = star;
    // Indices are 0-based and the picked star is included: picking 2 paints stars 0, 1 and 2
    // yellow.
    for (int i = 0; i < int(btns.size()); ++i)
        if (btns[size_t(i)]) btns[size_t(i)]->sprite = i <= star ? yellowStar : blackStar;
}

void rateUsManager::ok() {
    if (!press) return;
    if (ratedStars >= yourLimit) {
        Application::openURL(StorePageURL);
        PlayerPrefs::setInt(StoredKeys::rate, 1);
    }
    closePanel();
    press = false;
}

void rateUsManager::remindMeLater() { closePanel(); }

void rateUsManager::closePanel() { gameObject().setActive(false); }
