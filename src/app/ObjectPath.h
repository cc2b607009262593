#pragma once

#include "platform/core/GameObject.h"

#include <string_view>

namespace app {

// The object at a path of names from a scene root joined by "/", active or not,
// in any loaded scene (the persistent one included); null when there is none.
engine::GameObject* findObjectAtPath(std::string_view path);

} // namespace app
