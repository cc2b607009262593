#include "app/bot/KeyboardPilot.h"

#include "mission/FlightHud.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

namespace {

using engine::KeyCode;

constexpr float throttleUpSeconds = 2.5f;  // Shift held from the start: the throttle is full by then
constexpr float rotateAt = 105.f;          // km/h on the runway before the nose comes up
constexpr float safeHeight = 35.f;         // metres: below it the nose never goes down
constexpr float climbedOut = 20.f;
constexpr float slowest = 95.f;            // km/h: slower than this the nose goes down to gain speed
constexpr float steepestBank = 35.f;       // degrees
constexpr float bankTolerance = 6.f;
constexpr float longestCircle = 12.f;  // seconds with the objective at the screen's side
constexpr float straightOut = 6.f;
constexpr float groundWarningSeconds = 4.f;  // looks this far ahead at the rate it sinks
constexpr float steepestSink = 8.f;          // m/s: sinking faster, the nose is not pushed down

// "AIRSPEED 162 km/h" → 162.
float number(const std::string& text) {
    const auto digit = text.find_first_of("-0123456789");
    return digit == std::string::npos ? 0.f : std::stof(text.substr(digit));
}

} // namespace

bool KeyboardPilot::lookAgain() {
    const float now = engine::Time::time();
    if (startedAt_ < 0.f) startedAt_ = now;
    if (now < nextLook_) return false;
    nextLook_ = now + reactionSeconds;
    return true;
}

std::optional<KeyboardPilot::Reading> KeyboardPilot::read() const {
    const auto* hud = engine::findObjectOfType<FlightHud>();
    const auto* aircraft = engine::findObjectOfType<engine::AeroplaneController>();
    if (!hud || !aircraft || hud->airspeedText().empty()) return std::nullopt;
    Reading seen;
    seen.airspeed = number(hud->airspeedText());
    seen.altitude = number(hud->altitudeText());
    // The chase camera keeps the horizon level: the wings' picture shows the bank.
    seen.wingTilt = std::asin(std::clamp(-aircraft->transform().right().y, -1.f, 1.f)) * engine::Mathf::Rad2Deg;
    const float halfWidth = float(engine::Screen::width()) * 0.5f, halfHeight = float(engine::Screen::height()) * 0.5f;
    if (const auto& marker = hud->marker())
        seen.marker = engine::Vector2{(marker->position.x - halfWidth) / halfWidth, (marker->position.y - halfHeight) / halfHeight};
    // Where the horizon crosses the middle of the picture, far ahead of the camera.
    if (const auto* camera = engine::Camera::main()) {
        const engine::Transform& eye = camera->transform();
        const engine::Vector3 level = engine::Vector3{eye.forward().x, 0.f, eye.forward().z}.normalized();
        const engine::Vector3 far = camera->worldToScreenPoint(eye.position() + level * 5000.f);
        seen.horizon = (float(engine::Screen::height()) - far.y - halfHeight) / halfHeight;
    }
    return seen;
}

void KeyboardPilot::takeOff() {
    if (!lookAgain()) return;
    const auto seen = read();
    if (!seen) return;
    climbOut(*seen);
}

void KeyboardPilot::climbOut(const Reading& seen) {
    std::set<KeyCode> keys;
    if (engine::Time::time() - startedAt_ < throttleUpSeconds) keys.insert(KeyCode::LeftShift);
    if (seen.airspeed >= rotateAt) keys.insert(KeyCode::S);
    hold(keys);
    if (seen.altitude < climbedOut) return;
    // Gear up for speed, as the briefing's pilot would.
    hold({KeyCode::G});
    nowAirborne();
}

void KeyboardPilot::steer() {
    if (!lookAgain()) return;
    const auto seen = read();
    if (!seen || !seen->marker) {
        hold({});
        return;
    }
    headFor(*seen);
}

// The hint has turned the nose onto the target: only the trigger is left.
void KeyboardPilot::shootForTheHint(const engine::GameObject&, const engine::GameObject&) {
    if (lookAgain()) hold({KeyCode::Space});
}

// Bank towards the marker's side, the further off it is the steeper; nose up while the
// marker stands above the view's centre or the ground is close, down while it is well below.
void KeyboardPilot::headFor(const Reading& seen) {
    std::set<KeyCode> keys;
    const engine::Vector2 off = *seen.marker;
    // Held at the bottom edge it lies behind or under: turn round rather than dive at it.
    const bool behind = off.y > 0.7f;
    const float side = behind && std::fabs(off.x) < 0.2f ? 1.f : off.x;
    float wantedTilt = std::clamp(side * (behind ? 200.f : 70.f), -steepestBank, steepestBank);
    // Circling an objective inside the turn never brings it ahead: fly straight out a while, then turn back.
    if (!mayTurn(off.x)) wantedTilt = 0.f;
    if (seen.wingTilt < wantedTilt - bankTolerance) keys.insert(KeyCode::D);
    if (seen.wingTilt > wantedTilt + bankTolerance) keys.insert(KeyCode::A);
    // Where the altitude is going in a few seconds, from how it changed since the last look.
    const float sinking = lastAltitude_ ? (*lastAltitude_ - seen.altitude) / reactionSeconds : 0.f;
    lastAltitude_ = seen.altitude;
    const bool low = seen.altitude - sinking * groundWarningSeconds < safeHeight;
    const bool diving = sinking > steepestSink;
    // Above the horizon it is higher than the aircraft, below it lower.
    const float above = seen.horizon - off.y;
    const bool slow = seen.airspeed < slowest;
    // Held under the picture it may lie below as well as behind: high up, come down while turning.
    const bool wellAbove = seen.altitude > safeHeight * 2.5f;
    if (low || (above > 0.08f && !slow && !behind)) keys.insert(KeyCode::S);
    else if (!diving && ((behind && wellAbove) || (!behind && (above < -0.1f || slow) && std::fabs(seen.wingTilt) < 20.f)))
        keys.insert(KeyCode::W);
    hold(keys);
}

bool KeyboardPilot::mayTurn(float side) {
    const float now = engine::Time::time();
    if (now < straightUntil_) return false;
    if (std::fabs(side) < 0.8f) {
        sideSince_ = now;
        return true;
    }
    if (now - sideSince_ < longestCircle) return true;
    straightUntil_ = now + straightOut;
    sideSince_ = straightUntil_;
    return false;
}

void KeyboardPilot::hold(std::set<KeyCode> keys) {
    auto& input = engine::Engine::current().system<engine::InputSystem>();
    for (KeyCode key : held_)
        if (!keys.contains(key)) input.setKey(key, false);
    for (KeyCode key : keys)
        if (!held_.contains(key)) input.setKey(key, true);
    held_ = std::move(keys);
}

} // namespace app
