/*
 * Shows one of three quality levels as chosen and passes it to SettingController, which stores and
 * applies it. Start sends the stored level down the same path as a button press.
 */
#include "frontend/QUALITYTAKER.h"

#include "frontend/SettingController.h"
#include "frontend/buttonPressed.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>

using namespace engine;

void QUALITYTAKER::start() {
    switch (PlayerPrefs::getInt(StoredKeys::Quality, 0)) {
    case 0: LowButton(); break;
    case 1: MediumButton(); break;
    case 2: HighButton(); break;
    default: break;  // a level set by hand outside the three: nothing is chosen
    }
}

void QUALITYTAKER::LowButton() { choose(0); }

void QUALITYTAKER::MediumButton() { choose(1); }

void QUALITYTAKER::HighButton() { choose(2); }

void QUALITYTAKER::choose(int level) {
    // Position in both arrays is the level, so their order must stay low, medium, high: choose(1)
    // gives the flags false, true, false.
    const std::array<const Ref<buttonPressed>*, 3> buttons{&low, &medium, &high};
    const std::array<const Ref<GameObject>*, 3> marks{&one, &two, &three};
    for (int i = 0; i < 3; ++i) {
        if (*buttons[size_t(i)]) (*buttons[size_t(i)])->pressed = i == level;
        if (*marks[size_t(i)]) (*marks[size_t(i)])->setActive(i == level);
    }
    qualityIndex = level;
    // Without a controller the buttons still change, but the level is neither stored nor applied.
    if (SettingController::_Instance) SettingController::_Instance->SetQuality(level);
}
