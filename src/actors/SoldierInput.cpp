/*
 * Gathers keyboard, mouse and touch control state into one SoldierInput value. Movement and look
 * add their sources together, while buttons accept either source. The mouse position is remembered
 * between calls, so read() belongs once in a frame: a second call would find no mouse movement.
 */
#include "actors/SoldierInput.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace engine;

namespace {

constexpr float stickDegreesPerSecond = 160.f;
constexpr float mouseDegreesPerPixel = 0.25f;

// Both keys held cancel out to 0.
float keys(KeyCode negative, KeyCode positive) {
    return (Input::getKey(positive) ? 1.f : 0.f) - (Input::getKey(negative) ? 1.f : 0.f);
}

// Keeps W plus a fully pushed stick at 1 instead of 2.
float clampAxis(float value) { return std::clamp(value, -1.f, 1.f); }

// The pointer's move since the last frame while the right button aims.
Vector2 mouseLook() {
    static std::optional<Vector2> last;
    Vector2 now = Input::mousePosition();
    Vector2 moved = last && Input::getMouseButton(1) ? now - *last : Vector2{};
    // Stored even while the button is up; otherwise the next press would swing the aim by all the
    // movement made in between.
    last = now;
    return moved * mouseDegreesPerPixel;
}

// Slots count from 0, so the 1 key gives 0; of several keys pressed in one frame the lowest wins.
int numberKey() {
    constexpr std::array slots = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    for (size_t i = 0; i < slots.size(); ++i)
        if (Input::getKeyDown(slots[i])) return int(i);
    return -1;
}

} // namespace

SoldierInput SoldierInput::read() {
    SoldierInput in;
    in.move.x = clampAxis(keys(KeyCode::A, KeyCode::D) + TouchControls::getAxis("MoveX"));
    in.move.y = clampAxis(keys(KeyCode::S, KeyCode::W) + TouchControls::getAxis("MoveY"));
    Vector2 stick{TouchControls::getAxis("LookX"), TouchControls::getAxis("LookY")};
    // The stick is a rate and needs the frame time: full tilt for 1/60 s turns about 2.7 degrees.
    // The mouse move is already a distance, so 12 pixels turn 3 degrees at any frame rate.
    // Unscaled time keeps the turn speed the same when the game's clock is slowed.
    in.look = stick * (stickDegreesPerSecond * Time::unscaledDeltaTime()) + mouseLook();
    in.look.x += keys(KeyCode::LeftArrow, KeyCode::RightArrow) * stickDegreesPerSecond * Time::unscaledDeltaTime();
    in.run = Input::getKey(KeyCode::LeftShift) || TouchControls::getButton("Run");
    in.jump = TouchControls::getButtonDown("Fire1");
    in.shoot = Input::getMouseButton(0) || TouchControls::getButton("Shoot") || TouchControls::getAxis("Trigger") > 0.5f;
    in.shootStart = Input::getMouseButtonDown(0) || TouchControls::getButtonDown("Shoot");
    in.reload = Input::getKeyDown(KeyCode::R) || TouchControls::getButtonDown("LookBack");
    in.nextWeapon = Input::getKeyDown(KeyCode::Q) || TouchControls::getButtonDown("Camera");
    in.pickWeapon = numberKey();
    in.grenade = TouchControls::getButtonDown("Gear");
    in.healthBox = Input::getKeyDown(KeyCode::H) || TouchControls::getButtonDown("Fire2");
    return in;
}
