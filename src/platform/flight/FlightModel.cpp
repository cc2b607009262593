#include "platform/flight/FlightModel.h"

#include "platform/core/math/Mathf.h"
#include "platform/flight/Attitude.h"

#include <cmath>

namespace engine {

namespace {
// Lift share of its peak by wing angle: linear up to the critical angle, then falling away.
float liftShare(float wingAngle, float criticalAngle) {
    float size = std::fabs(wingAngle);
    if (size <= criticalAngle) return wingAngle / criticalAngle;
    float beyond = Mathf::clamp01((size - criticalAngle) / criticalAngle);
    return Mathf::sign(wingAngle) * (1.f - 0.7f * beyond);
}
} // namespace

float FlightModel::stallAmount(float forwardSpeed, bool grounded) const {
    if (grounded) return 0.f;
    return Mathf::clamp01((stallSpeed - forwardSpeed) / (0.15f * stallSpeed));
}

float FlightModel::liftAcceleration(float forwardSpeed, float angleOfAttack, bool grounded) const {
    if (forwardSpeed <= 0.f) return 0.f;
    float speedShare = forwardSpeed / stallSpeed;
    float lift = gravity * speedShare * speedShare * liftShare(angleOfAttack + wingIncidence, criticalAngle);
    lift *= Mathf::lerp(1.f, stallLiftFactor, stallAmount(forwardSpeed, grounded));
    float maxLift = maxLoadFactor * gravity;
    return Mathf::clamp(lift, -maxLift, maxLift);
}

FlightForces FlightModel::compute(const FlightState& state, const FlightInput& input, float dt) const {
    Quaternion toLocal = Quaternion::inverse(state.rotation);
    Vector3 localVelocity = toLocal * state.velocity;
    FlightForces out;
    out.forwardSpeed = localVelocity.z;
    // Below walking pace the airflow has no meaningful direction.
    if (localVelocity.z > 1.f) out.angleOfAttack = std::atan2(-localVelocity.y, localVelocity.z) * Mathf::Rad2Deg;
    out.stalling = stallAmount(out.forwardSpeed, state.grounded) > 0.f;

    float liftAccel = liftAcceleration(out.forwardSpeed, out.angleOfAttack, state.grounded);
    float speed = state.velocity.magnitude();
    Vector3 against = -state.velocity.normalized();
    float parasitic = parasiticDrag + (state.gearLowered ? gearDrag : 0.f);
    float induced = std::fabs(liftAccel) * std::fabs(liftShare(out.angleOfAttack + wingIncidence, criticalAngle)) * inducedDrag;
    Vector3 accel = state.rotation * Vector3::up() * liftAccel
                  + against * (parasitic * speed * speed + induced)
                  + state.rotation * Vector3::right() * (-localVelocity.x * sideGrip)
                  + state.rotation * Vector3::forward() * (state.throttle * state.maxEnginePower * thrustPerPower);
    out.force = accel * state.mass;
    out.lift = liftAccel * state.mass;

    Vector3 rates = toLocal * state.angularVelocity;
    Vector3 wanted = wantedBodyRates(state, input, localVelocity);
    // In a bank the airframe swings round with its curving flight path, so turns stay coordinated.
    if (!state.grounded && speed > 1.f) {
        float turnRate = Vector3::cross(state.velocity, accel).y / (speed * speed);
        wanted += toLocal * Vector3::up() * (turnRate * Mathf::clamp01(out.forwardSpeed / controlSpeed));
    }
    // On the wheels the ground holds the attitude until the airflow takes over.
    float controlShare = Mathf::clamp01(out.forwardSpeed / controlSpeed);
    float response = Mathf::clamp01(rateResponse * (state.grounded ? controlShare : 1.f) * dt);
    out.angularVelocity = state.rotation * (rates + (wanted - rates) * response);
    return out;
}

// Body rates in the aircraft's axes: +x lowers the nose, +y turns right, +z raises the right wing.
Vector3 FlightModel::wantedBodyRates(const FlightState& state, const FlightInput& input, Vector3 localVelocity) const {
    float forwardSpeed = localVelocity.z;
    float authority = Mathf::clamp01(forwardSpeed / controlSpeed);
    Attitude attitude = Attitude::of(state.rotation);
    bool flying = !state.grounded;
    float angleOfAttack = forwardSpeed > 1.f ? std::atan2(-localVelocity.y, forwardSpeed) : 0.f;
    float sideslip = forwardSpeed > 1.f ? std::atan2(localVelocity.x, forwardSpeed) : 0.f;

    float noseDown = -input.pitch * maxPitchRate + angleOfAttack * weathervane;
    float turnRight = input.yaw * maxYawRate + sideslip * weathervane;
    float rightWingUp = -input.roll * maxRollRate;
    if (flying) {
        noseDown += (1.f - std::fabs(input.pitch)) * attitude.pitch * std::cos(attitude.bank) * autoPitchLevel;
        // Banking pulls the nose round into the turn.
        noseDown -= state.autoTurnPitch * std::fabs(std::sin(attitude.bank)) * turnPitchRate;
        rightWingUp += (1.f - std::fabs(input.roll)) * attitude.bank * autoRollLevel;
    }
    Vector3 rates{noseDown * authority, turnRight * authority, rightWingUp * authority};
    rates.x += stallAmount(forwardSpeed, state.grounded) * stallPitchDown;
    return rates;
}

} // namespace engine
