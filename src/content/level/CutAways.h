#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {
class GameObject;
}

// The cut-away cameras that watch a target go in slow motion, the on-screen controls put away.
namespace CutAways {

// A camera at offset from the target (in its own frame) that comes on as the target dies.
void watchDeath(engine::GameObject& target, engine::Vector3 offset, engine::GameObject& controls);

} // namespace CutAways
