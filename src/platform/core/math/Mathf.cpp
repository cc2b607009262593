/*
 * Advances a damped spring by one time step, updating the caller's velocity, which has to be
 * passed back in on the next step.
 */
#include "platform/core/math/Mathf.h"

namespace engine::Mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The floor keeps the division below from meeting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 0.368.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; an infinite maxSpeed limits nothing.
    float change = clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        // result already equals target, so the velocity ends at zero.
        velocity = deltaTime > 0.f ? (result - target) / deltaTime : 0.f;
    }
    return result;
}

} // namespace engine::Mathf
