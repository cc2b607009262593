#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Plays named clips one at a time on game time (a time scale of 0 holds them).
class Animation : public Behaviour {
public:
    AnimationClipPtr clip;  // the default clip
    bool playAutomatically = true;  // play `clip` when enabled

    void addClip(AnimationClipPtr added);
    // Plays the named clip from its start (empty: the default clip); false if there is none.
    bool play(const std::string& name = {});
    void stop();
    // Playing at all, or playing the named clip.
    bool isPlaying(const std::string& name = {}) const;
    float time() const { return playback_.time(); }

    void onEnable() override;
    void update() override;

private:
    AnimationClipPtr find(const std::string& name) const;

    std::vector<AnimationClipPtr> clips_;
    ClipPlayback playback_;
    bool playing_ = false;
    uint64_t generation_ = 0;  // bumped by play/stop so an event can tell the clip changed
};

} // namespace engine
