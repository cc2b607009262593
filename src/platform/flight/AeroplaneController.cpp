/*
 * Turns pilot input into motion of the Rigidbody once per physics step. A step takes the input,
 * moves the throttle and probes the ground with rays, then hands the flight model the resulting
 * state and applies its force and turn rates together with the wheels' pull. Ground contact has to
 * be known before the model runs, because stall, self-levelling and control response depend on it.
 * The speed, altitude, stall and grounded getters report the last step flown.
 */
#include "platform/flight/AeroplaneController.h"

#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"
#include "platform/flight/FlightControls.h"
#include "platform/flight/LandingGear.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {
constexpr float AltitudeRayLength = 10000.f;
constexpr float BrakingThrottle = 0.05f;
} // namespace

float AeroplaneController::throttle() const {
    return speedSlider ? speedSlider->normalizedValue() : ownThrottle_;
}

void AeroplaneController::move(float roll, float pitch, float yaw, float throttleChange) {
    // The throttle change is limited too, so a caller cannot outrun throttleRate: at the default
    // 0.5, closed to fully open takes two seconds.
    moved_ = {{Mathf::clamp(roll, -1.f, 1.f), Mathf::clamp(pitch, -1.f, 1.f), Mathf::clamp(yaw, -1.f, 1.f)},
              Mathf::clamp(throttleChange, -1.f, 1.f)};
    hasMoved_ = true;
}

std::optional<PropertyValue> AeroplaneController::property(std::string_view name) const {
    if (name == "maxEnginePower") return maxEnginePower;
    if (name == "autoTurnPitch") return autoTurnPitch;
    return std::nullopt;
}

void AeroplaneController::start() {
    body_ = getComponent<Rigidbody>();
    gear_ = getComponent<LandingGear>();
}

void AeroplaneController::fixedUpdate() {
    Rigidbody* body = body_.get();
    // A kinematic body is placed by the game, not flown.
    if (!body || body->isKinematic()) return;
    float dt = Time::fixedDeltaTime();
    Input input = takeInput();
    changeThrottle(input.throttleChange, dt);

    bool gearLowered = gear_ && gear_->isLowered();
    GroundForces ground = wheelForces(*body, input.stick.yaw * maxSteerAngle, dt);
    altitude_ = measureAltitude();
    // With the gear lowered only a wheel contact counts as grounded; the belly distance decides
    // when the gear is up or absent.
    grounded_ = ground.touching || (!gearLowered && altitude_ <= bellyClearance);

    FlightState state{body->rotation(), body->velocity(), body->angularVelocity(), body->mass(),
                      throttle(), maxEnginePower, autoTurnPitch, grounded_, gearLowered};
    FlightForces flight = model.compute(state, input.stick, dt);
    forwardSpeed_ = flight.forwardSpeed;
    stalling_ = flight.stalling;

    // Inertia is mass times radius squared, the same about every axis: 1000 kg at 2 m gives 4000,
    // so a torque of 4000 over 0.02 s adds 0.02 rad/s.
    float inertia = body->mass() * inertiaRadius * inertiaRadius;
    body->addForce(flight.force + ground.force);
    body->setAngularVelocity(flight.angularVelocity + ground.torque * (dt / inertia));
}

AeroplaneController::Input AeroplaneController::takeInput() {
    // A move() is used up by one physics step; without a new one the touch axes are read again.
    if (hasMoved_) {
        hasMoved_ = false;
        return moved_;
    }
    return {{TouchControls::getAxis(FlightControls::Roll), TouchControls::getAxis(FlightControls::Pitch),
             TouchControls::getAxis(FlightControls::Yaw)},
            TouchControls::getAxis(FlightControls::Throttle)};
}

void AeroplaneController::changeThrottle(float change, float dt) {
    if (change == 0.f) return;
    // The rate is scaled to the slider's own range: on a 0..10 slider a full axis moves the value
    // by 5 per second, the same half throttle as without a slider.
    if (Slider* slider = speedSlider.get())
        slider->setValue(slider->value() + change * throttleRate * (slider->maxValue - slider->minValue) * dt);
    else
        ownThrottle_ = Mathf::clamp01(ownThrottle_ + change * throttleRate * dt);
}

AeroplaneController::GroundForces AeroplaneController::wheelForces(const Rigidbody& body, float steer, float dt) const {
    GroundForces sum;
    if (!gear_ || !gear_->isLowered()) return sum;
    const Transform& frame = transform();
    Vector3 down = -frame.up();
    float travel = gear_->suspensionTravel;
    float massShare = body.mass() / float(gear_->struts.size());
    bool braking = throttle() < BrakingThrottle;
    for (const LandingGear::Strut& strut : gear_->struts) {
        // The ray runs from one suspension travel above the wheel's lowest position down to it.
        // With 0.3 m of travel, a hit after 0.1 m means 0.2 m of compression, and no hit means the
        // wheel hangs free.
        Vector3 top = frame.transformPoint(strut.wheel + Vector3::up() * travel);
        RaycastHit hit;
        if (!groundHit(top, down, travel, hit)) continue;
        Vector3 heading = strut.steers ? Quaternion::angleAxis(steer, frame.up()) * frame.forward() : frame.forward();
        WheelContact contact;
        contact.compression = travel - hit.distance;
        contact.normal = hit.normal;
        contact.pointVelocity = body.getPointVelocity(hit.point);
        // Positive while the wheel sinks toward the ground, as the normal points away from it.
        contact.compressionSpeed = -Vector3::dot(contact.pointVelocity, hit.normal);
        contact.rollDirection = Vector3::projectOnPlane(heading, hit.normal).normalized();
        Vector3 force = wheel.force(contact, body.mass(), massShare, braking, dt);
        sum.force += force;
        sum.torque += Vector3::cross(hit.point - body.position(), force);
        sum.touching = true;
    }
    return sum;
}

float AeroplaneController::measureAltitude() const {
    Vector3 position = transform().position();
    RaycastHit hit;
    if (groundHit(position, Vector3::down(), AltitudeRayLength, hit)) return hit.distance;
    // With nothing under the aircraft within the ray, height above world zero stands in.
    return position.y;
}

// The first thing along the ray that is not part of this aircraft; distance from origin.
bool AeroplaneController::groundHit(Vector3 origin, Vector3 direction, float length, RaycastHit& hit) const {
    constexpr float Skip = 0.01f;
    float travelled = 0.f;
    // Passes through at most four hits on the aircraft's own colliders, then reports no ground.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!Physics::raycast(origin, direction, length - travelled, hit)) return false;
        travelled += hit.distance;
        if (hit.collider->attachedRigidbody() != body_.get()) {
            hit.distance = travelled;
            return true;
        }
        // Restarting slightly beyond the hit keeps the ray from stopping at the same point again.
        // The gap is added to travelled, so the reported distance still counts from the first
        // origin.
        origin = hit.point + direction * Skip;
        travelled += Skip;
    }
    return false;
}

} // namespace engine
