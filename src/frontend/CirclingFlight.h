#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Vector3.h"

// Flies its object round a level circle, banked into the turn, rising and sinking a
// little: the aircraft that circle behind the main menu.
class CirclingFlight : public engine::Behaviour {
public:
    engine::Vector3 centre;
    float radius = 60.f;          // metres
    float degreesPerSecond = 12.f;  // positive turns anticlockwise seen from above
    float startDegrees = 0.f;     // where on the circle it starts
    float bankDegrees = 20.f;
    float bobMetres = 3.f;        // the slow rise and fall

    void start() override;
    void update() override;

private:
    void place();

    float degrees_ = 0.f;
};
