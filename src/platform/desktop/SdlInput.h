#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/input/KeyCode.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InputSystem;

// Desktop input into the engine: keys as key codes (the input system's key map
// makes them flight axes and buttons), the mouse as the finger, and a game
// controller as the touch controls' flight axes and buttons.
class SdlInput {
public:
    explicit SdlInput(InputSystem& input) : input_(input) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Window points to drawable pixels (high-DPI windows) and the drawable height
    // to flip the mouse into bottom-left-origin pixels.
    void setPixelScale(Vector2 pixelsPerPoint, int drawableHeight);
    void handle(const SDL_Event& event);
    // Writes the flight axes from the sticks; only changes are written, so
    // on-screen controls and keys keep their own values otherwise.
    void updateAxes();
    // Focus lost: nothing stays held.
    void releaseAll();

    static std::optional<KeyCode> keyCode(SDL_Keycode key);

private:
    struct Stick {
        float roll = 0, pitch = 0, yaw = 0, lookY = 0, throttleUp = 0, throttleDown = 0;
    };

    void handleKey(const SDL_KeyboardEvent& key);
    void handleControllerButton(const SDL_ControllerButtonEvent& button);
    void handleControllerAxis(const SDL_ControllerAxisEvent& axis);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void writeAxis(std::string_view name, float value);
    Vector2 pointerPixels(int x, int y) const;

    InputSystem& input_;
    Vector2 pixelsPerPoint_{1.f, 1.f};
    int drawableHeight_ = 720;
    Vector2 pointer_;
    bool pointerDown_ = false;
    Stick stick_;
    std::map<std::string, float, std::less<>> written_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

} // namespace engine
