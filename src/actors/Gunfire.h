#pragma once

#include "platform/core/math/Vector3.h"

#include <optional>

// Shots are loud: the last one the player fired is heard by enemies within earshot.
class Gunfire {
public:
    static void report(engine::Vector3 where);
    // Where a shot rang out within `range` in the last second, if one did.
    static std::optional<engine::Vector3> heardFrom(engine::Vector3 listener, float range);
};
