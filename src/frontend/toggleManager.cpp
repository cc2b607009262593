/*
 * Restores a saved switch at start, then shows the matching object and writes the state back.
 */
#include "frontend/toggleManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

using namespace engine;

void toggleManager::start() {
    myToggle = getComponent<Toggle>();
    // A missing key reads as 0 and leaves the toggle as the scene set it.
    if (myToggle && PlayerPrefs::getInt(toggleName, 0) == 1) myToggle->setIsOn(false);
    toggleImage();
}

void toggleManager::toggleImage() {
    if (!myToggle) return;
    const bool isOn = myToggle->isOn();
    on->setActive(isOn);
    off->setActive(!isOn);
    PlayerPrefs::setInt(toggleName, isOn ? 0 : 1);
}
