/*
 * Handles the player's entry into a checkpoint: brings up the next object, plays the sound and
 * reports to HOW_MANY_OBJECT_HERE. The last checkpoint also plays the completion sound and asks
 * GameManager to complete the level four seconds later.
 */
#include "game/LevelAudio.h"
#include "game/Seam.h"
#include "mission/checkPoint.h"

#include "mission/CheckSound.h"
#include "mission/GameManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {
constexpr float lastCheckPointCompleteDelay = 4.f;
} // namespace

void checkPoint::onTriggerEnter(Collider& other) {
    if (!other.compareTag(playerTag)) return;
    if (nextActiveObject) nextActiveObject->setActive(true);
    playCheckSound();
    if (IsLastCheckPoint) {
        passLast();
        return;
    }
    HOW_MANY_OBJECT_HERE::report();
    // Switching itself off keeps a second pass from being reported again.
    gameObject().setActive(false);
}

// The last checkpoint stays up and completes the level by itself as well.
void checkPoint::passLast() {
    invoke(&checkPoint::levelComplete, lastCheckPointCompleteDelay);
    Seam<LevelAudio>::call(&LevelAudio::completeSound);
    HOW_MANY_OBJECT_HERE::report();
}

void checkPoint::levelComplete() {
    // Looked up only when the delay ends, since the manager may have gone in the meantime.
    if (my::GameManager* game = my::GameManager::instance.get()) game->levelComplete();
}
