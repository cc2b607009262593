#include "frontend/MainManueController.h"

#include "frontend/ConnectionavailabiltyModified.h"
#include "mission/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

using namespace engine;

namespace {
bool isShown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

void show(const Ref<GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}
} // namespace

void MainManueController::start() {
    const int showLevels = PlayerPrefs::getInt(StoredKeys::ShowLevels, 0);
    if (showLevels == 1) {
        // The level's next-level exit asked for the level list once.
        show(CurrentPanel, false);
        show(NextPanel, true);
        PlayerPrefs::setInt(StoredKeys::ShowLevels, 0);
    } else if (showLevels == 0) {
        show(CurrentPanel, true);
        show(NextPanel, false);
    }
    Log::info("ShowLevels==" + std::to_string(PlayerPrefs::getInt(StoredKeys::ShowLevels, 0)));
}

void MainManueController::update() {
    if (Input::getKey(KeyCode::Escape) && isShown(CurrentPanel) && !isShown(Exitpanel)) show(Exitpanel, true);
}

void MainManueController::PlayButtonClick() {
    PlayerPrefs::setInt(StoredKeys::GameMode, 0);
    show(CurrentPanel, false);
    show(NextPanel, true);
}

void MainManueController::openWhenOnline(const std::string& url) {
    ConnectionavailabiltyModified* checker = ConnectionavailabiltyModified::share.get();
    if (!checker) return;
    if (checker->InternetConectionAvailable()) Application::openURL(url);
    else checker->ShowNonetworkPanel();
}

void MainManueController::MoreGamesBtnClick() { openWhenOnline(MoreGamesURL); }

void MainManueController::RateUsBtnClick() { openWhenOnline(RateUSURL); }

void MainManueController::PrivacyBtnClick() { openWhenOnline(PrivacyPolicyURL); }

void MainManueController::ShareBtnClick() {}

void MainManueController::SettingBtnClick() { show(SettingPanel, true); }

void MainManueController::StoreBtnClick() { show(StorePanel, true); }

void MainManueController::QuitBtnClick() {
    if (!isShown(Exitpanel)) show(Exitpanel, true);
}

void MainManueController::YesExit() {
    Application::quit();
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 0);
}

void MainManueController::NoExit() {
    if (isShown(Exitpanel)) show(Exitpanel, false);
}
