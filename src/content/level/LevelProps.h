#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// The spawn point and the prop group of every level, from the level designs. Each group
// starts inactive and carries the level's objective counter, its objectives and its
// choice of environment.
namespace LevelProps {

struct Layout {
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    std::vector<engine::Ref<engine::GameObject>> groups;
};

struct Scene {
    engine::GameObject& wrongGateHint;  // shown by a race gate flown out of order
    engine::GameObject& controls;       // the on-screen flight controls, put away by a cut-away
    std::vector<engine::Ref<engine::GameObject>> environments;  // in LevelDesign::Environment order
};

Layout build(const Scene& scene);

} // namespace LevelProps
