#include "mission/ifFirstTime.h"

#include "game/StoredKeys.h"
#include "game/Guidance.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
constexpr int throttleHand = 3;
constexpr float handDelay = 0.5f;

void setShownIfSet(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void ifFirstTime::start() {
    if (PlayerPrefs::getInt(StoredKeys::first, 0) != 0) return;
    setShownIfSet(demoCamera, true);
    setShownIfSet(flightCamea, false);
    setShownIfSet(controls, false);
    setShownIfSet(upHandTrigger, true);
}

void ifFirstTime::whenDemoComplete() {
    setShownIfSet(flightCamea, true);
    setShownIfSet(controls, true);
    requestGuidanceHand(throttleHand, handDelay);
}
