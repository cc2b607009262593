/*
 * Menu button handlers that load scenes by fixed numbers or reveal a panel already in the scene.
 */
#include "frontend/loadNextScene.h"

#include "platform/core/SceneManager.h"

void loadNextScene::PlayBtnClick() { engine::SceneManager::loadScene(2); }

void loadNextScene::BackBtnClick() { engine::SceneManager::loadScene(1); }

void loadNextScene::ShowDailyRewardPanel() {
    DailyRewardPanel->setActive(true);
}

void loadNextScene::RevealAchievement(int) {}
