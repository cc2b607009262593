/*
 * Translates SDL events into calls on the input system. Keys, buttons and the pointer go through
 * as their events arrive, while stick and trigger values are only stored in stick_ until
 * updateAxes writes them out. All open controllers share that one stick_, so the latest event for
 * an axis wins. setPixelScale has to follow the window's size and density, or pointer positions
 * come out wrong.
 */
#include "platform/desktop/SdlInput.h"

#include "platform/core/Log.h"
#include "platform/core/math/Mathf.h"
#include "platform/input/InputSystem.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float stickDeadZone = 0.15f;

// Each entry fills either button or key and leaves the other empty, which handleControllerButton
// skips.
struct PadButton {
    SDL_GameControllerButton pad;
    std::string_view button;  // a touch button, or empty for a key
    KeyCode key;
};
constexpr std::array padButtons{
    PadButton{SDL_CONTROLLER_BUTTON_A, "Fire1", KeyCode::None},
    PadButton{SDL_CONTROLLER_BUTTON_B, "Fire2", KeyCode::None},
    PadButton{SDL_CONTROLLER_BUTTON_Y, "Camera", KeyCode::None},
    PadButton{SDL_CONTROLLER_BUTTON_X, "LookBack", KeyCode::None},
    PadButton{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Gear", KeyCode::None},
    PadButton{SDL_CONTROLLER_BUTTON_START, {}, KeyCode::Escape},
    PadButton{SDL_CONTROLLER_BUTTON_BACK, {}, KeyCode::Escape},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_UP, {}, KeyCode::UpArrow},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {}, KeyCode::DownArrow},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {}, KeyCode::LeftArrow},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {}, KeyCode::RightArrow},
};

// Values inside the dead zone become 0 and the rest are not rescaled: 4000 gives 0, 8000 about
// 0.24. The clamp is for -32768, which would otherwise fall just below -1.
float stickValue(Sint16 raw) {
    float value = Mathf::clamp(float(raw) / 32767.f, -1.f, 1.f);
    return std::fabs(value) < stickDeadZone ? 0.f : value;
}
} // namespace

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Letters, digits and function keys are mapped by their distance from the first of the run, so
// KeyCode must keep each run unbroken and in order: SDLK_c is 2 past SDLK_a and gives the code 2
// past A. Keys without a mapping give nullopt, which handleKey ignores.
std::optional<KeyCode> SdlInput::keyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return std::nullopt;
    }
}

void SdlInput::setPixelScale(Vector2 pixelsPerPoint, int drawableHeight) {
    pixelsPerPoint_ = pixelsPerPoint;
    drawableHeight_ = drawableHeight;
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_MOUSEMOTION:
        pointer_ = pointerPixels(event.motion.x, event.motion.y);
        input_.setPointer(pointer_, pointerDown_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button acts as the finger; the others leave pointerDown_ alone.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pointer_ = pointerPixels(event.button.x, event.button.y);
        pointerDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        input_.setPointer(pointer_, pointerDown_);
        break;
    // The same field means two things: a device index when a controller is added, an instance id
    // when it is removed.
    case SDL_CONTROLLERDEVICEADDED: openController(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closeController(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: handleControllerButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: handleControllerAxis(event.caxis); break;
    default: break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& key) {
    // A held key sends repeats, which would otherwise look like new presses.
    if (key.repeat) return;
    std::optional<KeyCode> code = keyCode(key.keysym.sym);
    if (!code) return;
    // The input system turns keys into the key map's buttons and axes.
    input_.setKey(*code, key.state == SDL_PRESSED);
}

void SdlInput::handleControllerButton(const SDL_ControllerButtonEvent& button) {
    bool down = button.state == SDL_PRESSED;
    // Only a press counts as use, not the release that follows it.
    if (down) input_.noteControllerUsed();
    for (const PadButton& mapping : padButtons) {
        if (mapping.pad != button.button) continue;
        if (!mapping.button.empty()) input_.setButton(mapping.button, down);
        if (mapping.key != KeyCode::None) input_.setKey(mapping.key, down);
    }
}

void SdlInput::handleControllerAxis(const SDL_ControllerAxisEvent& axis) {
    float value = stickValue(axis.value);
    // A resting stick's drift stays inside the dead zone and so doesn't count as use.
    if (value != 0.f) input_.noteControllerUsed();
    switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick_.roll = value; break;
    // Stick forward (negative on the pad) puts the nose down.
    case SDL_CONTROLLER_AXIS_LEFTY: stick_.pitch = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: stick_.yaw = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: stick_.lookY = value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: stick_.throttleUp = value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: stick_.throttleDown = value; break;
    default: break;
    }
}

void SdlInput::openController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL can announce a controller that is already open. Opening it again adds a reference, which
    // is closed here so that the single close later really frees it.
    if (controllers_.contains(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::closeController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // A controller that is gone sends no more axis events, so a stick held at that moment would
    // stay deflected. The next updateAxes writes the zeros.
    stick_ = {};
}

void SdlInput::updateAxes() {
    writeAxis("Roll", stick_.roll);
    writeAxis("Pitch", stick_.pitch);
    writeAxis("Yaw", stick_.yaw);
    // The triggers oppose each other: 1 on the right and 0.25 on the left give 0.75, and both
    // fully pressed give 0.
    writeAxis("Throttle", stick_.throttleUp - stick_.throttleDown);
}

void SdlInput::releaseAll() {
    // The sticks are cleared before updateAxes, which then writes 0 to the axes last written with
    // another value. With pointerDown_ false, later mouse motion reports the pointer as up.
    stick_ = {};
    pointerDown_ = false;
    input_.releaseAll();
    updateAxes();
}

void SdlInput::writeAxis(std::string_view name, float value) {
    value = Mathf::clamp(value, -1.f, 1.f);
    auto it = written_.find(name);
    if (it == written_.end()) {
        // An axis the controller has never moved is not written, so a resting pad doesn't override
        // other sources with 0. Once it has been written, its return to 0 is passed on, once.
        if (value == 0.f) return;
        it = written_.emplace(std::string(name), 0.f).first;
    }
    if (it->second == value) return;
    it->second = value;
    input_.setAxis(name, value);
}

// SDL counts y down from the top: at scale 2 and a drawable height of 1440, y = 100 becomes 1440 -
// 200 = 1240.
Vector2 SdlInput::pointerPixels(int x, int y) const {
    return {float(x) * pixelsPerPoint_.x, float(drawableHeight_) - float(y) * pixelsPerPoint_.y};
}

} // namespace engine
