/*
 * Picks the level's aircraft out of players by index and connects it to the rest of the scene. The
 * order matters: awake registers the instance and settles the index, start makes that aircraft
 * current and hides the others, and activatetruck shows it later, once PlayerPositionManager has
 * moved it. Paint and stats come from the static fields, which are read once during start.
 */
#include "mission/TruckSwitchManager.h"

#include "actors/DamageManager.h"
#include "actors/FlightView.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/widgets/MiniMap.h"

using namespace engine;

Static<Ref<TruckSwitchManager>> TruckSwitchManager::instance;
Static<int> TruckSwitchManager::SELECTED_TRUCK = 0;
Static<int> TruckSwitchManager::SELECTED_TEXTURE = 0;
Static<float> TruckSwitchManager::SPEED = 0.f;
Static<float> TruckSwitchManager::POWER = 0.f;
Static<float> TruckSwitchManager::DAMAGE = 0.f;

void TruckSwitchManager::awake() {
    instance = this;
    Seam<PlayerAircraft>::connect(*this);
    if (!testing) return;
    // Has to happen in awake, because start reads SELECTED_TRUCK.
    SELECTED_TRUCK = whichPlayer;
    // A test start skips the first-run guidance.
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    PlayerPrefs::setInt(StoredKeys::first, 1);
}

void TruckSwitchManager::start() { switchManager(SELECTED_TRUCK); }

// An index outside the list, such as 5 with three aircraft, hides them all and leaves currentTruck
// as it was.
void TruckSwitchManager::switchManager(int carNumber) {
    for (size_t i = 0; i < players.size(); ++i) {
        const properties& entry = players[i];
        if (static_cast<int>(i) == carNumber)
            makeCurrent(entry);
        else if (entry.player)
            entry.player->setActive(false);
    }
}

// Stays inactive here: placement activates it once it stands on its spawn point.
void TruckSwitchManager::makeCurrent(const properties& entry) {
    currentTruck = entry.player;
    if (FlightView* view = mCamera ? mCamera->getComponent<FlightView>() : nullptr) view->Target = currentTruck;
    // The stat fields start at 0 and a test start may have had no hangar to fill them, so the
    // aircraft keeps its scene values.
    if (!testing) applyPaintAndStats(entry);
    if (mMapController && currentTruck) mMapController->target = &currentTruck->transform();
}

void TruckSwitchManager::applyPaintAndStats(const properties& entry) const {
    // A paint index the aircraft lacks leaves its scene paint rather than reading past the list.
    const auto paint = static_cast<size_t>(SELECTED_TEXTURE);
    // A negative index becomes a huge size_t, so this one comparison turns it away as well.
    if (entry.playerMaterial && paint < entry.planeTextures.size())
        entry.playerMaterial->mainTexture = entry.planeTextures[paint];
    if (currentTruck) {
        if (auto* controller = currentTruck->getComponent<AeroplaneController>()) {
            controller->maxEnginePower = POWER;
            controller->autoTurnPitch = SPEED;
        }
        // Hit points are whole numbers: a DAMAGE of 120.5 gives 120.
        if (auto* damage = currentTruck->getComponent<DamageManager>()) damage->HP = static_cast<int>(DAMAGE);
    }
    if (healthSlider) {
        // Maximum and value are both DAMAGE, so the bar starts full. The maximum goes first so
        // that the new value lies within the range when it is set.
        healthSlider->maxValue = DAMAGE;
        healthSlider->setValue(DAMAGE);
    }
}

void TruckSwitchManager::activatetruck() {
    if (currentTruck) currentTruck->setActive(true);
}
