/*
 * Steers the aircraft as a state machine that runs once per physics step. flyTowards() and
 * landAt() set the goal and the mode; the mode's own method then picks a direction, climb angle
 * and speed, which fly() turns into stick and throttle for the controller's move(). Take-off leads
 * to cruise, and a landing goes from approach through final, flare and rollout to landed, with an
 * overshot final returning to approach. Distances along the runway and off its centre line are
 * measured from the touchdown point.
 */
#include "platform/flight/FlightAutopilot.h"

#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/Attitude.h"
#include "platform/flight/LandingGear.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float BankPerHeadingDegree = 1.2f;
constexpr float RollGain = 0.05f;          // stick per degree of bank error
constexpr float PitchGain = 0.08f;         // stick per degree of flight-path error
constexpr float SteerGain = 0.08f;         // stick per degree of heading error on the ground
constexpr float ThrottlePerSpeed = 0.25f;  // throttle per m/s of speed error
constexpr float CentreLineGain = 0.6f;     // degrees of intercept per metre off the centre line
constexpr float MaxIntercept = 30.f;
constexpr float FinalCaptureRadius = 150.f;
constexpr float AlignedForDescent = 45.f;  // degrees off the runway heading still allowed to descend
constexpr float FlareClimb = -1.5f;
constexpr float GoAroundBeyond = 300.f;    // metres past the touchdown point

Vector3 flat(Vector3 v) { return Vector3{v.x, 0.f, v.z}.normalized(); }
float degrees(float radians) { return radians * Mathf::Rad2Deg; }
} // namespace

void FlightAutopilot::flyTowards(Vector3 target, float wantedSpeed) {
    target_ = target;
    speed_ = wantedSpeed;
    // A take-off under way carries on with the new target and speed; any other mode, a landing
    // included, gives way to cruise.
    if (mode_ != Mode::TakeOff) mode_ = Mode::Cruise;
    takeOffIfGrounded();
}

void FlightAutopilot::takeOffIfGrounded() {
    // Looked up here rather than read from controller_, which is empty until start() has run,
    // while flyTowards() may come earlier.
    AeroplaneController* controller = getComponent<AeroplaneController>();
    if (mode_ != Mode::Cruise || !controller || !controller->isGrounded()) return;
    mode_ = Mode::TakeOff;
    runwayHeading_ = flat(transform().forward());
}

void FlightAutopilot::landAt(Vector3 touchdown, Vector3 runwayDirection) {
    Vector3 runway = flat(runwayDirection);
    bool sameRunway = touchdown == touchdown_ && runway == runway_;
    bool landing = mode_ == Mode::Approach || mode_ == Mode::Final || mode_ == Mode::Flare ||
                   mode_ == Mode::Rollout || mode_ == Mode::Landed;
    touchdown_ = touchdown;
    runway_ = runway;
    // Repeating the call for the same runway must not throw a landing in progress back to its
    // approach.
    if (!(sameRunway && landing)) mode_ = Mode::Approach;
}

void FlightAutopilot::start() {
    controller_ = getComponent<AeroplaneController>();
    gear_ = getComponent<LandingGear>();
}

void FlightAutopilot::fixedUpdate() {
    if (!controller_) return;
    // Checked on each step because ground contact may show up only after flyTowards(); an aircraft
    // that touches the ground while cruising takes off again.
    takeOffIfGrounded();
    switch (mode_) {
    case Mode::Off: return;
    case Mode::TakeOff: takeOff(); return;
    case Mode::Cruise: cruise(); return;
    case Mode::Approach: approach(); return;
    case Mode::Final: finalApproach(); return;
    case Mode::Flare: flare(); return;
    case Mode::Rollout: rollOut(); return;
    case Mode::Landed: controller_->move(0.f, 0.f, 0.f, -1.f); return;
    }
}

void FlightAutopilot::takeOff() {
    // The nose stays level until rotateSpeed, but once airborne the climb is kept even if the
    // speed drops below it.
    bool rotating = !controller_->isGrounded() || controller_->forwardSpeed() >= rotateSpeed;
    fly(runwayHeading_, rotating ? takeOffClimb : 0.f, speed_, 1.f);
    if (controller_->altitude() < climbOutHeight) return;
    if (gear_) gear_->raise();
    mode_ = Mode::Cruise;
}

void FlightAutopilot::cruise() {
    Vector3 position = transform().position();
    // Height minus altitude is the terrain height below. Over ground at 30 m, a target at 20 m is
    // flown at 45 m with the default minimum.
    float ground = position.y - controller_->altitude();
    fly(target_ - position, climbToHeight(std::max(target_.y, ground + minimumHeight)), speed_);
}

void FlightAutopilot::approach() {
    // The height of the glide slope at the entry point: by default 800 m at 4 degrees gives about
    // 56 m, plus the flare and wheel heights above the touchdown point.
    float entryHeight = touchdown_.y + wheelHeight() + flareHeight + approachDistance * std::tan(glideSlope * Mathf::Deg2Rad);
    Vector3 entry = touchdown_ - runway_ * approachDistance;
    Vector3 toEntry = entry - transform().position();
    fly(toEntry, climbToHeight(entryHeight), approachSpeed * 1.3f);
    // Only horizontal distance counts, so a remaining height error is left for the final approach
    // to correct.
    if (Vector3{toEntry.x, 0.f, toEntry.z}.magnitude() < FinalCaptureRadius) mode_ = Mode::Final;
}

void FlightAutopilot::finalApproach() {
    if (gear_) gear_->lower();
    float toGo = distanceToTouchdown();
    // The distance turns negative past the touchdown point; 300 m beyond it without a flare, the
    // approach starts over.
    if (toGo < -GoAroundBeyond) {
        mode_ = Mode::Approach;
        return;
    }
    Vector3 heading = centreLineHeading();
    float slopeTan = std::tan(glideSlope * Mathf::Deg2Rad);
    // The slope meets the flare height over the touchdown point, so the wheels meet the runway just past it.
    float slopeHeight = touchdown_.y + wheelHeight() + flareHeight + std::max(toGo, 0.f) * slopeTan;
    bool aligned = Vector3::angle(flat(transform().forward()), runway_) < AlignedForDescent;
    // On the slope the height error is zero, which leaves the slope's own 4 degrees of descent;
    // above or below it the correction is added. Until aligned, aiming at the current height gives
    // level flight.
    float climb = aligned ? climbToHeight(slopeHeight) - glideSlope : climbToHeight(transform().position().y);
    fly(heading, climb, approachSpeed);
    if (controller_->altitude() - wheelHeight() <= flareHeight) mode_ = Mode::Flare;
}

void FlightAutopilot::flare() {
    // The given throttle of zero overrides the speed hold, so the speed argument has no effect
    // here or in the rollout.
    fly(centreLineHeading(), FlareClimb, 0.f, 0.f);
    if (controller_->isGrounded()) mode_ = Mode::Rollout;
}

void FlightAutopilot::rollOut() {
    fly(centreLineHeading(), 0.f, 0.f, 0.f);
    Rigidbody* body = getComponent<Rigidbody>();
    if (body && body->velocity().magnitude() < stoppedSpeed) mode_ = Mode::Landed;
}

void FlightAutopilot::fly(Vector3 direction, float climb, float speed, std::optional<float> throttle) {
    const Transform& self = transform();
    Attitude attitude = Attitude::of(self.rotation());
    float headingError = Vector3::signedAngle(flat(self.forward()), flat(direction), Vector3::up());
    bool grounded = controller_->isGrounded();
    // A heading error of 20 degrees asks for 24 degrees of bank, and from about 29 degrees the
    // default limit of 35 holds. On the ground the wings stay level and yaw steers instead.
    float wantedBank = grounded ? 0.f : Mathf::clamp(headingError * BankPerHeadingDegree, -maxBank, maxBank);
    float roll = (wantedBank - degrees(attitude.bank)) * RollGain;
    float yaw = grounded ? headingError * SteerGain : 0.f;

    Rigidbody* body = getComponent<Rigidbody>();
    Vector3 velocity = body ? body->velocity() : Vector3::zero();
    float speedNow = velocity.magnitude();
    // Nearly at rest the velocity has no useful direction, and dividing by zero speed must be
    // avoided.
    float path = speedNow > 1.f ? degrees(std::asin(Mathf::clamp(velocity.y / speedNow, -1.f, 1.f))) : 0.f;
    // On the wheels the flight path stays level, so steer the nose itself.
    float pitch = ((grounded ? climb - degrees(attitude.pitch) : climb - path)) * PitchGain;

    // The trim estimate carries the steady load and the speed error corrects the rest: 2 m/s too
    // slow adds 0.5 throttle.
    float wanted = throttle.value_or(trimThrottle(speed, climb) + (speed - controller_->forwardSpeed()) * ThrottlePerSpeed);
    float step = controller_->throttleRate * Time::fixedDeltaTime();
    // move() takes a rate, so the gap is divided by what one full-rate step covers. With a step of
    // 0.01, a gap of 0.005 asks for half rate, while 0.3 asks for 30, which move() cuts to 1.
    float throttleChange = (Mathf::clamp01(wanted) - controller_->throttle()) / step;
    controller_->move(roll, pitch, yaw, throttleChange);
}

float FlightAutopilot::climbToHeight(float height) const {
    float error = height - transform().position().y;
    // By default 20 m too low gives about 9.5 degrees of climb, and 30 m would give 14 but is held
    // to 12.
    return Mathf::clamp(degrees(std::atan2(error, heightLookahead)), -maxDescent, maxClimb);
}

// Throttle that balances drag and the climb at a speed, from the controller's own model.
float FlightAutopilot::trimThrottle(float speed, float climb) const {
    const FlightModel& model = controller_->model;
    // Forces are per kilogram, so mass drops out. Induced drag is left to the speed correction. At
    // 40 m/s, level with the gear up, drag is 1.92 against a full thrust of 4, so throttle 0.48.
    float drag = (model.parasiticDrag + (gear_ && gear_->isLowered() ? model.gearDrag : 0.f)) * speed * speed;
    float climbing = FlightModel::gravity * std::sin(climb * Mathf::Deg2Rad);
    return (drag + climbing) / (controller_->maxEnginePower * model.thrustPerPower);
}

Vector3 FlightAutopilot::centreLineHeading() const {
    Vector3 offset = transform().position() - touchdown_;
    // Positive to the right of the centre line. 10 m right turns the heading 6 degrees left of the
    // runway, and from 50 m the intercept stays at 30.
    float lateral = Vector3::dot(offset, Vector3::cross(Vector3::up(), runway_));
    float intercept = Mathf::clamp(-lateral * CentreLineGain, -MaxIntercept, MaxIntercept);
    return Quaternion::angleAxis(intercept, Vector3::up()) * runway_;
}

float FlightAutopilot::distanceToTouchdown() const {
    return Vector3::dot(touchdown_ - transform().position(), runway_);
}

// Height of the aircraft's centre above the ground when it stands on its wheels.
float FlightAutopilot::wheelHeight() const {
    if (!gear_) return 0.f;
    // Starting at zero keeps the result from going negative when the wheels sit above the centre.
    float lowest = 0.f;
    for (const LandingGear::Strut& strut : gear_->struts) lowest = std::min(lowest, strut.wheel.y);
    return -lowest;
}

} // namespace engine
