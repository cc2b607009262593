#include "actors/whenfill.h"

#include "mission/GameManager.h"

void whenfill::AfterFillCompleted() {
    my::GameManager* manager = my::GameManager::instance.get();
    if (!manager) return;
    if (manager->RevivePanel) manager->RevivePanel->setActive(false);
    if (manager->levelFailedMenu) manager->levelFailedMenu->setActive(true);
}
