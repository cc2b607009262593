/*
 * Drives a state machine from update: the frame time is scaled, a default state is entered if none
 * is current, at most one due transition is taken, then the clip advances and its passed events
 * fire. State changes go through enter, which bumps generation_, so an event that switches state
 * cuts off the events still waiting from the old clip.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void Animator::addState(const std::string& name, AnimationClipPtr clip) {
    // Adding a known name again swaps its clip but keeps its place in the order, which decides the
    // fallback default state.
    if (!states_.contains(name)) stateOrder_.push_back(name);
    states_[name] = std::move(clip);
}

void Animator::addTransition(const std::string& from, const std::string& to, const std::string& parameter,
                             bool value) {
    transitions_.push_back({from, to, parameter, value});
}

void Animator::setBool(const std::string& name, bool value) { parameters_[name] = value; }

bool Animator::getBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

bool Animator::hasState(const std::string& name) const { return states_.contains(name); }

void Animator::play(const std::string& stateName) {
    if (!hasState(stateName)) {
        Log::warning("Animator on " + gameObject().name + " has no state named " + stateName);
        return;
    }
    enter(stateName);
}

// Callers check hasState first, because at() throws on an unknown name.
void Animator::enter(const std::string& stateName) {
    ++generation_;
    current_ = stateName;
    playback_.start(states_.at(stateName));
}

void Animator::enterDefaultIfIdle() {
    if (!current_.empty() || stateOrder_.empty()) return;
    play(defaultState.empty() ? stateOrder_.front() : defaultState);
}

void Animator::onEnable() { enterDefaultIfIdle(); }

void Animator::update() {
    float seconds = Time::deltaTime() * speed;
    if (seconds <= 0.f) return;
    enterDefaultIfIdle();
    if (current_.empty()) return;
    // Entering before advancing spends this whole frame's time in the new state.
    if (const Transition* due = dueTransition()) enter(due->to);
    advance(seconds);
}

bool Animator::conditionHolds(const Transition& transition) const {
    // A state without a clip counts as finished, so it is left on the next update that moves time.
    if (transition.parameter.empty()) return !playback_.clip() || playback_.finished();
    return getBool(transition.parameter) == transition.value;
}

// Transitions are tried in the order they were added, and the first match wins.
const Animator::Transition* Animator::dueTransition() const {
    for (const Transition& t : transitions_) {
        // An any-state transition never re-enters the state it leads to.
        bool leaves = t.from.empty() ? t.to != current_ : t.from == current_;
        if (leaves && hasState(t.to) && conditionHolds(t)) return &t;
    }
    return nullptr;
}

void Animator::advance(float seconds) {
    auto due = playback_.advance(gameObject(), seconds);
    ClipPlayback::fire(due, gameObject(), generation_);
}

} // namespace engine
