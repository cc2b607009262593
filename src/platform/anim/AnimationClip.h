#pragma once

#include "platform/anim/AnimationEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A procedural animation: `sample` poses the object for a time into the clip, and the
// events fire as the playhead passes them.
struct AnimationClip {
    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    std::function<void(GameObject&, float time)> sample;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

} // namespace engine
