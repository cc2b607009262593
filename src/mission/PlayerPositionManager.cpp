#include "mission/PlayerPositionManager.h"

#include "mission/TruckSwitchManager.h"

using namespace engine;

Static<Ref<PlayerPositionManager>> PlayerPositionManager::instance;

namespace {
// Placement waits until the first frame has chosen and dressed the aircraft.
constexpr float placementDelay = 0.2f;
} // namespace

void PlayerPositionManager::awake() {
    instance = this;
    if (testing) currentLevel = num;
    if (blockOut) blockOut->setActive(true);
}

void PlayerPositionManager::start() { invoke(&PlayerPositionManager::playerPosition, placementDelay); }

void PlayerPositionManager::playerPosition() { setPlayerPosition(currentLevel); }

void PlayerPositionManager::setPlayerPosition(int levelIndex) {
    for (size_t i = 0; i < playerPositions.size(); ++i) {
        // A spawn point removed from the scene has nothing to place on or hide.
        GameObject* spawnPoint = playerPositions[i].get();
        if (!spawnPoint) continue;
        if (static_cast<int>(i) == levelIndex) {
            placeCurrentTruckAt(*spawnPoint);
            if (blockOut) blockOut->setActive(false);
        } else {
            spawnPoint->setActive(false);
        }
    }
}

void PlayerPositionManager::placeCurrentTruckAt(const GameObject& spawnPoint) {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    if (!trucks || !trucks->currentTruck) return;
    Transform& truck = trucks->currentTruck->transform();
    truck.setPosition(spawnPoint.transform().position());
    truck.setRotation(spawnPoint.transform().rotation());
    trucks->activatetruck();
}

void PlayerPositionManager::showHideLevelItems(int levelIndex) {
    for (size_t i = 0; i < levelItems.size(); ++i) {
        // Groups destroyed by an earlier call are gone for this load.
        GameObject* group = levelItems[i].get();
        if (!group) continue;
        if (static_cast<int>(i) == levelIndex)
            group->setActive(true);
        else
            destroy(group);
    }
}
