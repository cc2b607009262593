#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Marks the centre of a battle area; AI aircraft return to it and, with the fixed floor on,
// never aim below its height.
class BattleCenter : public Behaviour {
public:
    bool fixedFloor = true;
};

} // namespace engine
