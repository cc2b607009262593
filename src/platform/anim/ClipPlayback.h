#pragma once

#include "platform/anim/AnimationClip.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;

// The playhead of one clip, shared by Animation and Animator. Advancing poses the object
// and returns the events passed, in order, for the owner to fire (an event may switch
// the owner to another clip, so firing is the owner's call).
class ClipPlayback {
public:
    void start(AnimationClipPtr clip);
    void reset() { *this = ClipPlayback{}; }

    const AnimationClipPtr& clip() const { return clip_; }
    float time() const { return time_; }
    // A non-looping clip that has reached its end.
    bool finished() const { return finished_; }

    // Events at time t fire once per pass when the playhead goes from before t to at or
    // past it; an event at the very end of a non-looping clip fires as it ends.
    std::vector<std::function<void(GameObject&)>> advance(GameObject& object, float seconds);

    // Makes the calls in order until one of them changes `generation` (the owner started
    // another clip or stopped); true when all of them ran.
    static bool fire(const std::vector<std::function<void(GameObject&)>>& calls, GameObject& object,
                     const uint64_t& generation);

private:
    void collect(float from, float to, bool includeEnd, std::vector<std::function<void(GameObject&)>>& out) const;

    AnimationClipPtr clip_;
    float time_ = 0.f;
    bool finished_ = false;
};

} // namespace engine
