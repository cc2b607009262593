#pragma once

#include "platform/core/BuildSettings.h"

namespace content {

// The game's scenes by build index; index 5 is free for a menu scene.
engine::BuildSettings buildSettings();

} // namespace content
