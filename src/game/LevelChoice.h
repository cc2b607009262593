#pragma once

#include "platform/core/Static.h"

// The level picked in the menus and played in the level scene, 0-based. The level
// setup names it PlayerPositionManager::currentLevel; it lives here because the
// briefing's typewriter, below the mission layer, reads it as well.
struct LevelChoice {
    static inline engine::Static<int> currentLevel{0};
};
