#pragma once

#include "app/bot/BotPilot.h"
#include "platform/core/math/Vector2.h"
#include "platform/input/KeyCode.h"

#include <optional>
#include <set>

class FlightHud;

namespace app {

// The proof that a person can fly the levels by keyboard: it reads only what the screen
// shows (the HUD's count, airspeed and altitude, where the objective's marker or arrow
// sits, and the tilt of the wings), and answers only by pressing and releasing keys of
// the key map, looking again no sooner than a person would react. Menus it clicks, as
// a person does with the mouse.
class KeyboardPilot : public BotPilot {
public:
    static constexpr float reactionSeconds = 0.25f;

protected:
    void takeOff() override;
    void steer() override;
    void shootForTheHint(const engine::GameObject& aircraft, const engine::GameObject& target) override;

private:
    struct Reading {
        float airspeed = 0.f;  // km/h
        float altitude = 0.f;  // metres
        float wingTilt = 0.f;  // degrees, right wing down positive
        std::optional<engine::Vector2> marker;  // -1..1 from the screen's centre, right and down
        float horizon = 0.f;                    // its height in the picture, on the same scale
    };

    bool lookAgain();
    std::optional<Reading> read() const;
    void climbOut(const Reading& seen);
    void headFor(const Reading& seen);
    // False while flying straight out of a circle round the objective; `side` is where its marker sits.
    bool mayTurn(float side);
    void hold(std::set<engine::KeyCode> keys);

    float nextLook_ = 0.f;
    float startedAt_ = -1.f;
    std::optional<float> lastAltitude_;
    float sideSince_ = 0.f;
    float straightUntil_ = 0.f;
    std::set<engine::KeyCode> held_;
};

} // namespace app
