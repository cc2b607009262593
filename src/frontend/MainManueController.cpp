/*
 * Switches the menu between its panels and opens web links after a network check. Start picks the
 * first panel from the stored ShowLevels flag, buttons call the public methods, and update lets
 * Escape raise the exit dialog.
 */
#include "frontend/MainManueController.h"

#include "frontend/ConnectionavailabiltyModified.h"
#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

using namespace engine;

namespace {
// An unset reference counts as hidden, and so does a panel whose parent is inactive.
bool isShown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
} // namespace

void MainManueController::start() {
    // A missing key reads as 0 and opens the main panel. A value other than 0 or 1 leaves both
    // panels as the scene set them.
    const int showLevels = PlayerPrefs::getInt(StoredKeys::ShowLevels, 0);
    if (showLevels == 1) {
        // The level's next-level exit asked for the level list once.
        setShown(CurrentPanel, false);
        setShown(NextPanel, true);
        // Clearing the flag makes the request good for one visit; the next start shows the main
        // panel again.
        PlayerPrefs::setInt(StoredKeys::ShowLevels, 0);
    } else if (showLevels == 0) {
        setShown(CurrentPanel, true);
        setShown(NextPanel, false);
    }
    Log::info("ShowLevels==" + std::to_string(PlayerPrefs::getInt(StoredKeys::ShowLevels, 0)));
}

void MainManueController::update() {
    // getKey stays true while the key is held, so the test on Exitpanel keeps the dialog from
    // being opened again on every frame.
    if (Input::getKey(KeyCode::Escape) && isShown(CurrentPanel) && !isShown(Exitpanel)) setShown(Exitpanel, true);
}

void MainManueController::PlayButtonClick() {
    // The same value as the alone button stores, so Play drops an earlier team choice.
    PlayerPrefs::setInt(StoredKeys::GameMode, 0);
    setShown(CurrentPanel, false);
    setShown(NextPanel, true);
}

// The shared way for the three link buttons. Without a connectivity object the press does nothing;
// offline, the panel it shows also stops the game clock.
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

void MainManueController::SettingBtnClick() { setShown(SettingPanel, true); }

void MainManueController::StoreBtnClick() { setShown(StorePanel, true); }

void MainManueController::QuitBtnClick() {
    if (!isShown(Exitpanel)) setShown(Exitpanel, true);
}

// The flag is cleared after the quit request, so this relies on quit returning to its caller.
void MainManueController::YesExit() {
    Application::quit();
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 0);
}

void MainManueController::NoExit() {
    if (isShown(Exitpanel)) setShown(Exitpanel, false);
}
