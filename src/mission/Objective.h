#pragma once

#include "platform/core/math/Vector3.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What the level asks of the player next, as the scene shows it: the active checkpoint,
// the next race gate in the course's order, the nearest target still standing, or the
// landing zone.
struct Objective {
    enum class Kind { FlyThrough, Attack, Land };

    Kind kind = Kind::FlyThrough;
    std::string name;          // the objective's object
    engine::Vector3 point;     // where to fly through, what to shoot, or the touchdown point
    engine::Vector3 direction; // the runway's direction when landing

    const engine::GameObject* target = nullptr;  // when attacking, valid this frame

    // Nothing when every objective in the scene is met (or none is up yet).
    static std::optional<Objective> current();
};

