#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

// Counts a label up from 0 to target over one second of game time, a step at
// the end of every frame, and ends on the target exactly.
engine::Sequence countUp(engine::Ref<engine::Text> label, int target);
