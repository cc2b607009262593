/*
 * Counts objectives up to maxObjective, then ends the level in timed steps: the end camera after 1
 * second and the GameManager's win after 3. Reports arrive through the static method, which passes
 * them to the registered counter, so a caller needs no reference to it.
 */
#include "mission/HOW_MANY_OBJECT_HERE.h"

#include "actors/FireHint.h"
#include "game/Guidance.h"
#include "game/Seam.h"
#include "mission/GameManager.h"
#include "mission/TruckSwitchManager.h"

using namespace engine;

Static<Ref<HOW_MANY_OBJECT_HERE>> HOW_MANY_OBJECT_HERE::instance;

namespace {
constexpr float actionCameraDelay = 1.f;
constexpr float levelCompleteDelay = 3.f;

// Looked up afresh on each use, because actionCamera runs a second after finishLevel; null when
// there is no manager or no current truck.
GameObject* currentTruck() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    return trucks ? trucks->currentTruck.get() : nullptr;
}
} // namespace

// The first counter of the level keeps the post; later ones are ignored.
void HOW_MANY_OBJECT_HERE::awake() {
    if (instance) return;
    instance = this;
    Seam<ObjectiveCounter>::connect(*this);
}

void HOW_MANY_OBJECT_HERE::checkObjectiveStatus() {
    ++remainingObjective;
    // Equality makes the level finish once: with maxObjective 3, a fourth report changes only the
    // count.
    if (remainingObjective == maxObjective) finishLevel();
}

void HOW_MANY_OBJECT_HERE::report() {
    Seam<ObjectiveCounter>::call(&ObjectiveCounter::checkObjectiveStatus);
}

void HOW_MANY_OBJECT_HERE::finishLevel() {
    invoke(&HOW_MANY_OBJECT_HERE::actionCamera, actionCameraDelay);
    invoke(&HOW_MANY_OBJECT_HERE::levelComplete, levelCompleteDelay);
    if (GameObject* truck = currentTruck()) FireHint::release(*truck);
    hideGuidanceHand();
}

// The aircraft's first child is its end-of-level camera.
void HOW_MANY_OBJECT_HERE::actionCamera() {
    GameObject* truck = currentTruck();
    if (truck && truck->transform().childCount() > 0) truck->transform().getChild(0).gameObject().setActive(true);
}

void HOW_MANY_OBJECT_HERE::levelComplete() {
    if (my::GameManager* game = my::GameManager::instance.get()) game->levelComplete();
}
