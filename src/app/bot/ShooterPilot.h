#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <optional>
#include <ostream>
#include <string>

class SoldierController;

namespace app {

// Plays a shooter mission as a player would: reads the briefing, fights the guards it
// sees, then follows the radar's task markers: picks up, frees, blows up and boards.
// It reads the scene and goes through the soldier's controls only.
class ShooterPilot : public engine::Behaviour {
public:
    enum class Outcome { Playing, Won, Lost };

    std::ostream* narration = nullptr;
    float engageRange = 42.f;

    Outcome outcome() const { return outcome_; }
    std::optional<float> missionSeconds() const { return missionSeconds_; }

    void update() override;

private:
    void play(SoldierController& soldier);
    bool fight(SoldierController& soldier);
    void doTasks(SoldierController& soldier);
    bool destroy(SoldierController& soldier, engine::GameObject& target);
    void walkTo(SoldierController& soldier, engine::Vector3 where, bool run);
    // Turns the aim toward a point; true once the crosshair is on it.
    bool aimAt(SoldierController& soldier, engine::Vector3 point, float tolerance);
    void choose(SoldierController& soldier, int weapon);
    void release();
    bool decided();
    void say(const std::string& line) const;

    Outcome outcome_ = Outcome::Playing;
    bool started_ = false;
    float startedAt_ = 0.f;
    std::optional<float> missionSeconds_;
    int enemiesSeen_ = -1;
    int tasksSeen_ = -1;
    engine::Vector3 lastPosition_;
    float progressCheckAt_ = 0.f;
    float dodgeUntil_ = 0.f;
    float dodgeSide_ = 1.f;
    float switchAt_ = 0.f;
};

} // namespace app
