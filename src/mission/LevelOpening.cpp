/*
 * Asks the GameManager, if there is one, to show the level.
 */
#include "mission/LevelOpening.h"

#include "mission/GameManager.h"

void LevelOpening::start() {
    if (my::GameManager* manager = my::GameManager::instance.get()) manager->showLevel();
}
