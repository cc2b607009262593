/*
 * One stored index names the hand that both showing and hiding act on, and once the stored
 * tutorial value is 1 no hand is shown.
 */
#include "mission/tutorialManager.h"

#include "game/ListEntry.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

using namespace engine;

Static<Ref<tutorialManager>> tutorialManager::instance;

namespace {
constexpr float autoHideDelay = 3.f;

void setHandShown(const std::vector<Ref<GameObject>>& hands, int index, bool shown) {
    if (const auto* hand = entryAt(hands, index); hand && *hand) (*hand)->setActive(shown);
}
} // namespace

void tutorialManager::awake() {
    // A second manager removes its own object, leaving instance and the seam with the first.
    if (instance) {
        destroy(gameObject());
        return;
    }
    instance = this;
    Seam<Guidance>::connect(*this);
}

void tutorialManager::viewHand(int handIndex, float time) {
    index = handIndex;
    // The scheduled call reads index when it runs, so a later request wins.
    if (time <= 0.f) viewHand();
    else invoke(static_cast<void (tutorialManager::*)()>(&tutorialManager::viewHand), time);
}

void tutorialManager::viewHand() {
    if (PlayerPrefs::getInt(StoredKeys::tutorial, 0) != 1) setHandShown(tutorial, index, true);
}

void tutorialManager::viewHandAutoHide(int handIndex, float time) {
    viewHand(handIndex, time);
    // Counted from the request, not from the showing: with time at 0.5 the hand stays up about 2.5
    // seconds.
    invoke(&tutorialManager::HideHand, autoHideDelay);
}

void tutorialManager::HideHand() {
    // Acts on the number stored now, so hide a hand before asking for another.
    setHandShown(tutorial, index, false);
    Log::info(std::to_string(index));
}
