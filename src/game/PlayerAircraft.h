#pragma once

namespace engine {
class GameObject;
}

// The level's aircraft service as the actors see it; it connects itself through a Seam.
class PlayerAircraft {
public:
    virtual ~PlayerAircraft() = default;

    // The aircraft the player flies now, or null.
    virtual engine::GameObject* flownAircraft() = 0;
};
