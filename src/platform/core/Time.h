#pragma once

#include <cstdint>

namespace engine {

// The game clock. Scaled time drives updates, fixed steps, named calls and
// sequences; a time scale of 0 holds all of them.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time() { return float(timeAsDouble()); }
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int64_t frameCount();

    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    // Longest frame the clock will count, so a stall cannot flood the fixed steps.
    static float maximumDeltaTime();

    // The engine's side: advance one frame of realSeconds, and mark the fixed steps.
    static void beginFrame(float realSeconds);
    static void beginFixedStep();
    static void endFixedStep();
    static void reset();
};

} // namespace engine
