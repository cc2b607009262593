#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// The spawn point and the prop group of every level, from the level designs. Each group
// starts inactive and carries the level's objective counter and its objectives.
namespace LevelProps {

struct Layout {
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    std::vector<engine::Ref<engine::GameObject>> groups;
};

// wrongGateHint is shown by a race gate flown out of order.
Layout build(engine::GameObject& wrongGateHint);

} // namespace LevelProps
