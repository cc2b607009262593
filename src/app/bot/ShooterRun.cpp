/*
 * Runs one shooter mission and turns its outcome into 0 or 1. The difficulty and level are chosen
 * through the stored settings and the level select's own component before the shooter scene is
 * loaded, and ShooterFight then ticks frames until the pilot has an outcome or the limit is
 * reached. A pilot that is gone or still playing counts as lost.
 */
#include "app/bot/ShooterRun.h"

#include "app/bot/ShooterControls.h"
#include "app/bot/ShooterFight.h"
#include "app/bot/ShooterPilot.h"
#include "content/shooter/ShooterMissions.h"
#include "game/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/LevelController.h"

#include <array>
#include <iomanip>

namespace app {

namespace {
constexpr int won = 0;
constexpr int lost = 1;
// Far beyond any mission's fight and its task timer.
constexpr float secondsLimit = 600.f;
// Indexed by the stored difficulty, 0 to 2; at() throws for any other value before a setting is
// changed.
constexpr std::array<const char*, 3> difficultyNames = {"easy", "medium", "hard"};
} // namespace

int ShooterRun::play(std::ostream& out) {
    const auto& missions = ShooterMissions::all();
    // Missions are numbered from 1, so mission 1 is entry 0 of the list.
    out << "shooter mission " << levelNumber_ << " \"" << missions.at(size_t(levelNumber_ - 1)).place << "\" on "
        << difficultyNames.at(size_t(difficulty_)) << '\n';
    chooseMission();
    engine_.loadSceneNow(engine::SceneManager::buildIndexOf(ShooterControls::scene));
    const engine::Ref<ShooterPilot> pilot = ShooterFight(engine_, frameSeconds_).fight(secondsLimit, &out);
    if (!pilot || pilot->outcome() == ShooterPilot::Outcome::Playing) {
        out << "shooter mission " << levelNumber_ << " undecided\n";
        return lost;
    }
    const bool victory = pilot->outcome() == ShooterPilot::Outcome::Won;
    out << "shooter mission " << levelNumber_ << (victory ? " won in " : " failed after ") << std::fixed
        << std::setprecision(1) << pilot->missionSeconds().value_or(0.f) << " s (game time), coins "
        << engine::PlayerPrefs::getFloat(StoredKeys::TotalScore, 0.f) << '\n';
    return victory ? won : lost;
}

// As the menus would: the difficulty, then the level button of the level select.
void ShooterRun::chooseMission() const {
    // The selection gets an empty scene to itself, which the shooter scene then follows.
    engine_.openEmptyScene("shooterLevelSelect");
    engine::PlayerPrefs::setInt(StoredKeys::Difficulty, difficulty_);
    engine::GameObject::create("LevelSelect").addComponent<LevelController>().LevelIndex(levelNumber_);
}

} // namespace app
