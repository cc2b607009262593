/*
 * Handles the Escape key and refreshes the soldier's readouts on each update, polling the
 * components and the stored preferences, so no other code has to report a change.
 */
#include "content/shooter/ShooterHud.h"

#include "actors/DamageManager.h"
#include "actors/SoldierController.h"
#include "content/shooter/ShooterWeapons.h"
#include "game/StoredKeys.h"
#include "mission/GamePlayUIController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void ShooterHud::update() {
    // Escape comes before the soldier check, so pausing works without a soldier, but it is ignored
    // once the level is won or lost.
    if (screens && Input::getKeyDown(KeyCode::Escape) && !screens->LevelUpp && !screens->LevelFaill) {
        if (screens->PausePanel && screens->PausePanel->activeSelf()) screens->ResumeBtnClick();
        else screens->PauseBtnClick();
    }
    if (!soldier) return;
    // The HPmax test prevents a division by zero, and the clamp keeps the bar in range: 30 of 100
    // gives 0.3, and -5 gives 0.
    if (const auto* hp = soldier->getComponent<DamageManager>(); hp && health && hp->HPmax > 0)
        health->fillAmount = std::clamp(float(hp->HP) / float(hp->HPmax), 0.f, 1.f);
    if (const WeaponLauncher* launcher = soldier->currentLauncher(); launcher && weapon) {
        std::string rounds = launcher->isReloading() ? "reloading" : std::to_string(launcher->ammo) + " / " + std::to_string(launcher->ammoMax);
        weapon->text = std::string(ShooterWeapons::stats(soldier->currentWeapon()).name) + "   " + rounds;
    }
    if (kit)
        kit->text = "Grenades " + std::to_string(PlayerPrefs::getInt(StoredKeys::TotalGernades, 0)) + "   Health boxes " +
                    std::to_string(PlayerPrefs::getInt(StoredKeys::HealthBoxes, 0)) + "   Coins " +
                    std::to_string(std::lround(PlayerPrefs::getFloat(StoredKeys::TotalScore, 0.f)));
}
