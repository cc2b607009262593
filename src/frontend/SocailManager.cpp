#include "frontend/SocailManager.h"

#include "mission/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void SocailManager::start() {
    Time::setTimeScale(1.f);
    show(exitPanal, false);
}

void SocailManager::more(const std::string& link) { Application::openURL(link); }

void SocailManager::privacy(const std::string& link) { Application::openURL(link); }

void SocailManager::gotoLevel() { show(loading, true); }

void SocailManager::getUserName() { PlayerPrefs::setString(StoredKeys::playerName, ""); }

void SocailManager::exit() { show(exitPanal, true); }

void SocailManager::no() { show(exitPanal, false); }

void SocailManager::yes() {
    Application::quit();
    show(exitPanal, false);
}

void SocailManager::quitGame() { Application::quit(); }

void SocailManager::showRewardVideo() {}
