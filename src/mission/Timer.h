/*
 * Declares a countdown that keeps its remaining seconds and their split for display as separate
 * fields: tick writes the split and refreshLabel only reads it.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

// The shooter missions' minutes-and-seconds clock.
class Timer : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<Timer>> _instance;

    engine::Ref<engine::Text> _TimerLabel;
    engine::Ref<engine::GameObject> TimerPanel;
    float timeLeft = 0.f;
    // True until startTimer runs; setting it again halts the countdown and ends the label's
    // coroutine.
    bool stop = true;
    float minutes = 0.f;
    float seconds = 0.f;
    // Set at the first expiry; startTimer does not reset it.
    bool RunOnce = false;

    void startTimer(float from);

    void awake() override;
    void update() override;

private:
    void tick();
    void expire();
    engine::Sequence refreshLabel();
};
