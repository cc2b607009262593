#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/math/Vector3.h"

#include <vector>

class vfxController;

// The complete screen's star effects: five styles of three stars shown one after
// another, and a confetti background. Every copy is tagged "Effects" so the next play
// clears the last.
namespace StarEffects {

// Fills the controller's five style lists and its background list (entry 0: none).
// The confetti falls in front of the effect camera standing at cameraPosition.
void fill(vfxController& controller, engine::Vector3 cameraPosition);

} // namespace StarEffects
