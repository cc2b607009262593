/*
 * Moves a playhead through one clip and gathers the event calls it passes. advance splits a step
 * into passes at the clip's end, poses the object once at the final time and returns the calls,
 * which the owner then hands to fire with its own generation counter.
 */
#include "platform/anim/ClipPlayback.h"

#include <cmath>

namespace engine {

namespace {
// A frame far longer than a short looping clip fires its events this many times at most.
constexpr int maxPassesPerAdvance = 64;
} // namespace

void ClipPlayback::start(AnimationClipPtr clip) {
    clip_ = std::move(clip);
    time_ = 0.f;
    finished_ = false;
}

void ClipPlayback::collect(float from, float to, bool includeEnd,
                           std::vector<std::function<void(GameObject&)>>& out) const {
    // The range includes from but leaves out to unless includeEnd is set, so an event on the
    // border between two frames fires once, in the later one.
    for (const AnimationEvent& event : clip_->events)
        if (event.call && event.time >= from && (event.time < to || (includeEnd && event.time <= to)))
            out.push_back(event.call);
}

std::vector<std::function<void(GameObject&)>> ClipPlayback::advance(GameObject& object, float seconds) {
    std::vector<std::function<void(GameObject&)>> due;
    if (!clip_ || finished_ || seconds <= 0.f) return due;
    float length = std::max(clip_->length, 0.f);
    float t = time_, remaining = seconds;
    // With a looping clip of length 1, time 0.75 and a step of 0.5, the first pass collects 0.75
    // to 1 and carries 0.25 over; the second collects 0 up to 0.25 and stops there.
    for (int pass = 0;; ++pass) {
        float end = t + remaining;
        if (end < length) {
            collect(t, end, false, due);
            t = end;
            break;
        }
        collect(t, length, true, due);
        // A clip of no length plays once, looping or not.
        if (!clip_->loop || length <= 0.f) {
            t = length;
            finished_ = true;
            break;
        }
        remaining = end - length;
        t = 0.f;
        if (pass + 1 >= maxPassesPerAdvance) {
            // Past the limit the remaining events are dropped, but the playhead still lands where
            // the full step would have left it.
            t = std::fmod(remaining, length);
            break;
        }
    }
    time_ = t;
    if (clip_->sample) clip_->sample(object, time_);
    return due;
}

bool ClipPlayback::fire(const std::vector<std::function<void(GameObject&)>>& calls, GameObject& object,
                        const uint64_t& generation) {
    // generation is a reference to the owner's counter, so a change made inside a call shows up in
    // the next comparison.
    const uint64_t started = generation;
    for (const auto& call : calls) {
        if (generation != started) return false;
        call(object);
    }
    return generation == started;
}

} // namespace engine
