/*
 * Hands the current level's index to GameManager::checkStars at each enabling, or does nothing
 * without a manager.
 */
#include "mission/StarsOnShow.h"

#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"

void StarsOnShow::onEnable() {
    if (my::GameManager* manager = my::GameManager::instance.get())
        manager->checkStars(PlayerPositionManager::currentLevel);
}
