#include "app/bot/BotPilot.h"

#include "app/bot/BotControls.h"
#include "app/bot/LevelControls.h"
#include "game/StoredKeys.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/FlightAutopilot.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>
#include <cstdint>
#include <utility>

namespace app {

namespace {

using engine::FlightAutopilot;

using BotControls::press;
using BotControls::shown;

int storedCash() { return engine::PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0); }

} // namespace

void BotPilot::update() {
    if (outcome_ != Outcome::Playing) return;
    if (lossScreenShown()) return;
    switch (phase_) {
    case Phase::Briefing: readBriefing(); return;
    case Phase::TakingOff: takeOff(); return;
    case Phase::Flying: fly(); return;
    case Phase::Claiming: claim(); return;
    case Phase::Claimed:
        // The claim went through once the complete screen's buttons come up.
        if (shown(LevelControls::completeButtons)) outcome_ = Outcome::Won;
        return;
    }
}

void BotPilot::readBriefing() {
    if (!press(LevelControls::briefingOk)) return;
    okPressedAt_ = engine::Time::time();
    say("briefing read: OK pressed");
    phase_ = Phase::TakingOff;
}

// Full throttle down the runway until the autopilot has climbed out and hands over to cruise.
void BotPilot::takeOff() {
    FlightAutopilot* pilot = autopilot();
    const auto objective = Objective::current();
    if (!pilot || !objective) return;
    if (pilot->mode() == FlightAutopilot::Mode::Off) say("throttle up: taking off");
    pilot->flyTowards(objective->point, cruiseSpeed);
    if (pilot->mode() == FlightAutopilot::Mode::Cruise) nowAirborne();
}

void BotPilot::nowAirborne() {
    say("airborne");
    phase_ = Phase::Flying;
}

void BotPilot::fly() {
    if (completeScreenShown()) {
        gunner_.release();
        return;
    }
    cashBeforeCompletion_ = storedCash();
    if (heldByTheFireHint()) return;
    steer();
}

// A new player's first lock hangs the aircraft in the air and the hand points at the fire control.
bool BotPilot::heldByTheFireHint() {
    if (!shown(LevelControls::fireHand)) return false;
    const auto* aircraft = engine::findObjectOfType<engine::AeroplaneController>();
    const auto* weapons = aircraft ? aircraft->getComponent<engine::WeaponController>() : nullptr;
    const engine::GameObject* target =
        weapons && weapons->launcherCount() > 0 ? weapons->weaponLists.front()->target() : nullptr;
    if (!target) return false;
    if (objectiveName_ != target->name) say("held by the fire hint: shooting " + target->name);
    objectiveName_ = target->name;
    shootForTheHint(aircraft->gameObject(), *target);
    return true;
}

void BotPilot::shootForTheHint(const engine::GameObject& aircraft, const engine::GameObject& target) {
    gunner_.engage(aircraft, target);
}

void BotPilot::steer() {
    FlightAutopilot* pilot = autopilot();
    // Between the last objective and the complete screen nothing is left to fly to.
    if (const auto objective = Objective::current(); pilot && objective) steerTowards(*pilot, *objective);
}

void BotPilot::steerTowards(FlightAutopilot& pilot, const Objective& objective) {
    const bool landing = objective.kind == Objective::Kind::Land;
    const bool attacking = objective.kind == Objective::Kind::Attack;
    if (objective.name != objectiveName_) {
        objectiveName_ = objective.name;
        say((landing ? "lining up to land in " : attacking ? "attacking " : "flying to ") + objective.name);
    }
    if (attacking)
        gunner_.engage(pilot.gameObject(), *objective.target);
    else
        gunner_.release();
    if (landing) {
        pilot.landAt(objective.point, objective.direction);
        return;
    }
    // Low enough to aim at a ground target, high enough to clear the hills on the way.
    pilot.minimumHeight = attacking ? attackHeight : flyingHeight;
    pilot.flyTowards(objective.point, cruiseSpeed);
}

void BotPilot::claim() {
    // The rating prompt covers the claim; the bot leaves the rating for later.
    if (shown(LevelControls::ratingPrompt)) {
        if (press(LevelControls::ratingLater)) say("rating prompt: later");
        return;
    }
    if (!press(LevelControls::claim)) return;
    say("reward claimed");
    phase_ = Phase::Claimed;
}

bool BotPilot::completeScreenShown() {
    if (!shown(LevelControls::completeMenu)) return false;
    flightSeconds_ = engine::Time::time() - okPressedAt_;
    cashAtCompletion_ = storedCash();
    say("level complete");
    phase_ = Phase::Claiming;
    if (!claimsReward) outcome_ = Outcome::Won;
    return true;
}

bool BotPilot::lossScreenShown() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> losses{{
        {LevelControls::failedMenu, "level failed"},
        {LevelControls::revivePanel, "aircraft lost"},
        {LevelControls::timesUp, "time's up"},
    }};
    for (const auto& [screen, reason] : losses) {
        if (!shown(screen)) continue;
        lossReason_ = reason;
        flightSeconds_ = engine::Time::time() - okPressedAt_;
        say(reason);
        outcome_ = Outcome::Lost;
        return true;
    }
    return false;
}

std::optional<int> BotPilot::cashGainedAtCompletion() const {
    if (!cashAtCompletion_) return std::nullopt;
    return int(std::int64_t(*cashAtCompletion_) - cashBeforeCompletion_);
}

FlightAutopilot* BotPilot::autopilot() {
    // Only the aircraft standing on its spawn point is active.
    auto* aircraft = engine::findObjectOfType<engine::AeroplaneController>();
    if (!aircraft) return nullptr;
    engine::GameObject& flown = aircraft->gameObject();
    if (auto* pilot = flown.getComponent<FlightAutopilot>()) return pilot;
    return &flown.addComponent<FlightAutopilot>();
}

void BotPilot::say(std::string_view line) const {
    // Flushed, so whoever watches a run sees each step as it happens.
    if (narration) *narration << "  " << line << std::endl;
}

} // namespace app
