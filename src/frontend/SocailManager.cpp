/*
 * Serves the menu's side buttons, from links and ad features to the exit dialog. Start sets the
 * clock running, hides the dialog and requests the guidance hand, which gotoLevel takes away
 * again.
 */
#include "frontend/SocailManager.h"

#include "ads/AdBreak.h"
#include "ads/AdManager.h"
#include "game/Guidance.h"
#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
constexpr int menuHand = 0;
constexpr float handDelay = 0.5f;
} // namespace

void SocailManager::start() {
    Time::setTimeScale(1.f);
    setShown(exitPanal, false);
    requestGuidanceHand(menuHand, handDelay);
}

void SocailManager::more(const std::string& link) { Application::openURL(link); }

void SocailManager::privacy(const std::string& link) { Application::openURL(link); }

// MissionModeChoice also comes through here for flight missions. The loading object is switched on
// first, so it is already active when the ad break is requested.
void SocailManager::gotoLevel() {
    setShown(loading, true);
    AdBreak::show(playSequence);
    hideGuidanceHand();
}

void SocailManager::rateUs() {
    // Without an ad manager the press does nothing; the same holds for the reward wheel.
    if (AdManager* ads = AdManager::Instance()) ads->rateUsButton();
}

void SocailManager::showSpinWheel() {
    if (AdManager* ads = AdManager::Instance()) ads->showRewardWheel();
}

// Despite its name this reads and returns nothing; it overwrites the stored playerName.
void SocailManager::getUserName() { PlayerPrefs::setString(StoredKeys::playerName, ""); }

void SocailManager::exit() { setShown(exitPanal, true); }

void SocailManager::no() { setShown(exitPanal, false); }

void SocailManager::yes() {
    Application::quit();
    setShown(exitPanal, false);
}

void SocailManager::quitGame() { Application::quit(); }

void SocailManager::showRewardVideo() {}
