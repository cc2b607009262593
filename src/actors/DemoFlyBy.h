#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/ui/UiEvent.h"

// The first flight's demo camera: it sweeps round the aircraft waiting on the runway while
// the briefing shows, and tells the scene the demo is over once the briefing is closed.
class DemoFlyBy : public engine::Behaviour {
public:
    engine::Vector3 centre;  // where the aircraft stands
    float radius = 27.f;
    float height = 4.f;
    float degreesPerSecond = 20.f;
    float startDegrees = 40.f;  // from the nose, towards the right wing
    // Where in the picture the aircraft sits, 0..1 from the bottom left: under the briefing.
    engine::Vector2 framing{0.5f, 0.14f};
    engine::Ref<engine::GameObject> briefing;
    engine::UiEvent<> onFinished;

protected:
    void onEnable() override;
    void update() override;

private:
    void placeAt(float degrees);
    engine::Vector3 framingRay() const;

    float elapsed_ = 0.f;
    bool finished_ = false;
};
