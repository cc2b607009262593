/*
 * Holds one process-wide clock and derives scaled and unscaled times from the real seconds of each
 * frame. beginFrame advances the frame times, while beginFixedStep advances the fixed time and
 * makes deltaTime and timeAsDouble answer with fixed values until endFixedStep. The clock
 * registers its own reset with Statics, so resetting the statics also restores its defaults.
 */
#include "platform/core/Time.h"

#include "platform/core/Statics.h"

#include <algorithm>

namespace engine {

namespace {
struct Clock {
    double time = 0.0, unscaledTime = 0.0, fixedTime = 0.0, realtime = 0.0;
    float deltaTime = 0.f, unscaledDeltaTime = 0.f;
    float timeScale = 1.f, fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

Clock& clock() {
    static Clock c;
    return c;
}

[[maybe_unused]] const bool registered = Statics::onReset([] { Time::reset(); });
} // namespace

float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::timeAsDouble() { return clock().inFixedStep ? clock().fixedTime : clock().time; }
float Time::unscaledTime() { return float(clock().unscaledTime); }
float Time::fixedTime() { return float(clock().fixedTime); }
float Time::realtimeSinceStartup() { return float(clock().realtime); }
int64_t Time::frameCount() { return clock().frameCount; }
float Time::timeScale() { return clock().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::setTimeScale(float scale) { clock().timeScale = std::max(0.f, scale); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
void Time::setFixedDeltaTime(float step) { clock().fixedDeltaTime = std::max(0.0001f, step); }
float Time::maximumDeltaTime() { return 1.f / 3.f; }

void Time::beginFrame(float realSeconds) {
    auto& c = clock();
    c.realtime += realSeconds;
    // Real time counts in full, but the frame is capped: a 2 s stall at scale 0.5 adds 2 to
    // realtime, about 0.333 to unscaledTime and 0.167 to time.
    c.unscaledDeltaTime = std::min(realSeconds, maximumDeltaTime());
    c.unscaledTime += c.unscaledDeltaTime;
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;
}

void Time::beginFixedStep() {
    auto& c = clock();
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
}

void Time::endFixedStep() { clock().inFixedStep = false; }

void Time::reset() { clock() = Clock{}; }

} // namespace engine
