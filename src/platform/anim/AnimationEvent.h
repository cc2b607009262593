#pragma once

#include <functional>

namespace engine {

class GameObject;

// A call made when a clip's playhead passes `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0.f;
    std::function<void(GameObject&)> call;
};

} // namespace engine
