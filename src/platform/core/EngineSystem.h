#pragma once

namespace engine {

class Scene;

// A platform service that the frame loop drives (input, UI events, physics,
// rendering, audio). Each hook runs at its point of the frame order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}           // first: latch this frame's input
    virtual void processInput() {}         // then: turn pointer input into clicks and drags
    virtual void fixedStep(float /*seconds*/) {}  // after each round of fixedUpdate
    virtual void render() {}               // after lateUpdate, before onGui
    virtual void present() {}              // after onGui
    virtual void endFrame() {}             // after destruction and scene switches
};

} // namespace engine
