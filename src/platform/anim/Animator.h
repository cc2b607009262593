#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A state machine of named states, each with an optional clip, moved by bool parameters.
// It runs on game time times `speed`: with a time scale (or speed) of 0 nothing moves,
// no transition is taken and no event fires. State and parameters survive disabling.
class Animator : public Behaviour {
public:
    float speed = 1.f;
    std::string defaultState;  // entered when first enabled; empty = the first state added

    void addState(const std::string& name, AnimationClipPtr clip = nullptr);
    // Goes from `from` (empty: from any other state) to `to` once parameter equals value.
    // An empty parameter means "when from's clip has played to its end".
    void addTransition(const std::string& from, const std::string& to, const std::string& parameter = {},
                       bool value = true);
    void setBool(const std::string& name, bool value);
    // Unset parameters read false.
    bool getBool(const std::string& name) const;
    // Enters a state at once, from its start; unknown names are logged and ignored.
    void play(const std::string& stateName);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return playback_.time(); }
    bool hasState(const std::string& name) const;

    void onEnable() override;
    void update() override;

private:
    struct Transition {
        std::string from, to, parameter;
        bool value;
    };

    void enter(const std::string& stateName);
    void enterDefaultIfIdle();
    const Transition* dueTransition() const;
    bool conditionHolds(const Transition& transition) const;
    void advance(float seconds);

    std::map<std::string, AnimationClipPtr> states_;
    std::vector<std::string> stateOrder_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> parameters_;
    std::string current_;
    ClipPlayback playback_;
    uint64_t generation_ = 0;
};

} // namespace engine
