#pragma once

#include "platform/core/math/Color.h"

namespace engine {
class GameObject;
}

// Puts an object on the minimap; its marker goes for good once the object goes.
namespace MapMarks {

void mark(engine::GameObject& object, engine::Color color);

} // namespace MapMarks
