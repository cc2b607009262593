/*
 * Opens the flight on the demo view while the stored first flag is 0, and restores the flight view
 * when destroyTime reports the end of the demo.
 */
#include "mission/ifFirstTime.h"

#include "game/Guidance.h"
#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr int throttleHand = 3;
constexpr float handDelay = 0.5f;
} // namespace

void ifFirstTime::start() {
    // A missing key reads as 0, so a new player gets the demo. With any other value the objects
    // stay as the scene has them.
    if (engine::PlayerPrefs::getInt(StoredKeys::first, 0) != 0) return;
    setShown(demoCamera, true);
    setShown(flightCamea, false);
    setShown(controls, false);
    setShown(upHandTrigger, true);
}

// Leaves the demo camera alone, because destroyTime removes it after a delay of its own.
void ifFirstTime::whenDemoComplete() {
    setShown(flightCamea, true);
    setShown(controls, true);
    requestGuidanceHand(throttleHand, handDelay);
}
