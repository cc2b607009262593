/*
 * Plays one clip at a time: play() looks it up and starts it, and update() advances it by scaled
 * game time and fires the events that came due. play() and stop() both raise generation_, which is
 * handed over with those events.
 */
#include "platform/anim/Animation.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void Animation::addClip(AnimationClipPtr added) {
    if (added) clips_.push_back(std::move(added));
}

AnimationClipPtr Animation::find(const std::string& name) const {
    // The default clip need not be in clips_ and wins over a listed clip of the same name.
    if (name.empty() || (clip && clip->name == name)) return clip;
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClipPtr& c) { return c->name == name; });
    return it != clips_.end() ? *it : nullptr;
}

bool Animation::play(const std::string& name) {
    AnimationClipPtr chosen = find(name);
    // An unknown name leaves the clip now playing undisturbed.
    if (!chosen) return false;
    ++generation_;
    playback_.start(std::move(chosen));
    playing_ = true;
    return true;
}

void Animation::stop() {
    ++generation_;
    playback_.reset();
    playing_ = false;
}

bool Animation::isPlaying(const std::string& name) const {
    return playing_ && (name.empty() || playback_.clip()->name == name);
}

void Animation::onEnable() {
    if (playAutomatically && clip) play();
}

void Animation::update() {
    if (!playing_) return;
    auto due = playback_.advance(gameObject(), Time::deltaTime());
    // Read before firing, since an event that calls play() or stop() would change the playback.
    bool ended = playback_.finished();
    if (ClipPlayback::fire(due, gameObject(), generation_) && ended) playing_ = false;
}

} // namespace engine
