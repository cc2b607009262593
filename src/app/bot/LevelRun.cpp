/*
 * Plays one level to a verdict and returns 0 or 1. The aircraft's stats and the level number are
 * set first, because the level scene takes them up when it opens. One frame is then ticked so the
 * aircraft can be described, and BotFlight flies the rest. A missing or still playing pilot counts
 * as undecided, a loss is reported with its reason, and a win must still pass the store checks in
 * reportWin before it gives 0.
 */
#include "app/bot/LevelRun.h"

#include "app/bot/BotFlight.h"
#include "app/bot/BotPilot.h"
#include "app/bot/LevelControls.h"
#include "content/AircraftCatalogue.h"
#include "content/LevelDesigns.h"
#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/Vehicle.h"

#include <iomanip>
#include <sstream>

namespace app {

namespace {

using engine::PlayerPrefs;

constexpr int won = 0;
constexpr int lost = 1;

// The text before the time is written while the `out` argument is evaluated, and the stream comes
// back so the caller can go on with the unit.
std::ostream& seconds(std::ostream& out, float value) { return out << std::fixed << std::setprecision(1) << value; }

} // namespace

int LevelRun::play(std::ostream& out) {
    const LevelDesign& design = levelDesigns()[size_t(levelIndex_)];
    out << "level " << levelIndex_ << " \"" << design.title << "\": " << design.objective << '\n';
    chooseAircraft(aircraftIndex_);
    openLevelScene();
    reportAircraft(out);
    const engine::Ref<BotPilot> pilot = BotFlight(engine_, frameSeconds_).fly(true, &out);
    if (!pilot || pilot->outcome() == BotPilot::Outcome::Playing) {
        out << "level " << levelIndex_ << " undecided after its time limit\n";
        return lost;
    }
    if (pilot->outcome() == BotPilot::Outcome::Won) return reportWin(*pilot, out);
    seconds(out << "level " << levelIndex_ << " lost (" << pilot->lossReason() << ") after ", pilot->flightSeconds().value_or(0.f))
        << " s\n";
    return lost;
}

void LevelRun::chooseAircraft(int aircraftIndex) {
    const AircraftDesign& design = aircraftCatalogue().at(size_t(aircraftIndex));
    Vehicle vehicle;
    vehicle.Name = design.name;
    vehicle.speed = design.speed;
    vehicle.power = design.power;
    vehicle.damage = design.damage;
    // The name and the catalogue's stats must be filled in by now, since the store is seeded from
    // them; the hand-over comes after, once stored stats exist.
    vehicle.setAllOneTime(vehicle.Name);
    vehicle.handToLevel(aircraftIndex, 0);
}

// As level selection does: the current level, then the level scene.
void LevelRun::openLevelScene() {
    PlayerPositionManager::currentLevel = levelIndex_;
    engine_.loadSceneNow(engine::SceneManager::buildIndexOf(LevelControls::scene));
}

// What the level scene made of the hand-over: the aircraft it flies and that aircraft's flight model,
// dressed on the scene's first frame.
void LevelRun::reportAircraft(std::ostream& out) const {
    // This frame counts as play: the level is already one frame old when BotFlight takes over.
    engine_.tick(frameSeconds_);
    const TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    const engine::GameObject* aircraft = trucks ? trucks->currentTruck.get() : nullptr;
    if (!aircraft) return;
    // A stream of its own: the run's finishing times leave `out` at one decimal.
    std::ostringstream line;
    line << "aircraft " << aircraftIndex_ << " \"" << aircraft->name << "\"";
    if (const auto* model = aircraft->getComponent<engine::AeroplaneController>())
        line << ": power " << model->maxEnginePower << ", turn pitch " << model->autoTurnPitch;
    out << line.str() << '\n';
}

// Won counts only once the store file holds the level's cash.
int LevelRun::reportWin(const BotPilot& pilot, std::ostream& out) const {
    const my::GameManager* manager = my::GameManager::instance.get();
    const int levelCash = manager ? manager->levelCash.at(size_t(levelIndex_)) : 0;
    const int stars = manager ? PlayerPrefs::getInt(manager->levelNames.at(size_t(levelIndex_)), 0) : 0;
    const int gained = pilot.cashGainedAtCompletion().value_or(0);
    seconds(out << "level " << levelIndex_ << " won in ", pilot.flightSeconds().value_or(0.f))
        << " s (game time), " << stars << " star" << (stars == 1 ? "" : "s") << ", cash +" << gained << '\n';
    // Asked before the cash is compared, since a matching gain proves nothing if the file was not
    // written.
    if (const auto reason = PlayerPrefs::unsavedReason()) {
        out << "level " << levelIndex_ << ": the store file did not take the progress: " << *reason << '\n';
        return lost;
    }
    // The match is exact: for a level worth 500, a gain of 0 or of 1000 both count as lost, and
    // the expected sum is written out.
    if (gained == levelCash) return won;
    out << "level " << levelIndex_ << ": the store should have gained " << levelCash << '\n';
    return lost;
}

} // namespace app
