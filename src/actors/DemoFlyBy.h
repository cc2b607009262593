#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEvent.h"

// The first flight's demo: the camera circles the aircraft waiting on the runway, then
// tells the scene it is over (or sooner, when the player is ready).
class DemoFlyBy : public engine::Behaviour {
public:
    float length = 6.f;       // seconds of game time
    float radius = 22.f;
    float height = 5.f;
    float degreesPerSecond = 40.f;
    engine::Ref<engine::GameObject> briefing;  // the demo ends when the player closes it
    engine::UiEvent<> onFinished;

    // Ends the demo now; only the first call counts.
    void finish();

protected:
    void update() override;

private:
    float elapsed_ = 0.f;
    bool finished_ = false;
};
