#pragma once

#include "app/bot/BotGunner.h"
#include "mission/Objective.h"
#include "platform/core/Behaviour.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {
class AeroplaneController;
class FlightAutopilot;
class GameObject;
} // namespace engine

namespace app {

// Plays the level scene as a player would: presses the briefing's OK, takes off, flies
// the objectives the scene shows with the autopilot, shoots the targets, and claims the reward. It only
// reads the scene and goes through the controls a player has.
class BotPilot : public engine::Behaviour {
public:
    enum class Outcome { Playing, Won, Lost };

    float cruiseSpeed = 42.f;             // m/s: outruns the race opponents, keeps a wide turn
    float attackHeight = 40.f;            // metres above the ground it keeps while attacking
    float flyingHeight = 15.f;            // and elsewhere
    std::ostream* narration = nullptr;    // what the bot does, line by line
    // Without it the level is won once the complete screen shows; the claim is someone else's.
    bool claimsReward = true;

    Outcome outcome() const { return outcome_; }
    // Game seconds from the briefing's OK to the complete screen.
    std::optional<float> flightSeconds() const { return flightSeconds_; }
    // Why the level was lost: the screen that said so.
    const std::string& lossReason() const { return lossReason_; }
    // What the stored cash gained when the level completed, measured across that
    // frame alone, so a write from another program earlier in the flight does not count.
    std::optional<int> cashGainedAtCompletion() const;

    void update() override;

protected:
    // How the aircraft is flown; the rest (briefing, claim, the screens) is the same for every pilot.
    virtual void takeOff();
    virtual void steer();
    // While the fire hint holds the aircraft, nose on the target its gun locked.
    virtual void shootForTheHint(const engine::GameObject& aircraft, const engine::GameObject& target);
    void nowAirborne();
    void say(std::string_view line) const;

private:
    enum class Phase { Briefing, TakingOff, Flying, Claiming, Claimed };

    void readBriefing();
    void fly();
    void claim();
    bool completeScreenShown();
    bool lossScreenShown();
    bool heldByTheFireHint();
    void steerTowards(engine::FlightAutopilot& autopilot, const Objective& objective);
    // The autopilot on the aircraft being flown; null until the aircraft stands on its spawn point.
    engine::FlightAutopilot* autopilot();

    Phase phase_ = Phase::Briefing;
    Outcome outcome_ = Outcome::Playing;
    float okPressedAt_ = 0.f;
    std::optional<float> flightSeconds_;
    std::string lossReason_;
    std::string objectiveName_;
    int cashBeforeCompletion_ = 0;
    std::optional<int> cashAtCompletion_;
    BotGunner gunner_;
};

} // namespace app
