#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyMap.h"

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Input as the frame sees it. Backends (the desktop window, a script, a test)
// and on-screen controls write between frames; beginFrame latches what went
// down and up, so a tap shorter than a frame still counts once. Keys also drive
// the touch buttons and flight axes of the key map, whoever presses them.
class InputSystem : public EngineSystem {
public:
    // What the player's hands were last on: the pointer, or the keyboard and controller.
    enum class Device { Pointer, Keys };

    void beginFrame() override;

    // Writers.
    void setKey(KeyCode key, bool down);
    void setButton(std::string_view name, bool down);
    void setAxis(std::string_view name, float value);
    // Screen pixels, origin at the bottom left.
    void setPointer(Vector2 position, bool down);
    void releaseAll();
    // The key reads as up from now until it is let go and pressed again: whoever acted on it
    // keeps it from reaching anyone else.
    void consumeKey(KeyCode key);
    // A controller's button or stick moved: the player is on the keys' side.
    void noteControllerUsed() { lastDevice_ = Device::Keys; }

    // Readers for this frame.
    bool key(KeyCode key) const { return keys_.held[size_t(key)]; }
    bool keyDown(KeyCode key) const { return keys_.down[size_t(key)]; }
    bool keyUp(KeyCode key) const { return keys_.up[size_t(key)]; }
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    float axis(std::string_view name) const;
    Vector2 pointerPosition() const { return pointer_; }
    Device lastDevice() const { return lastDevice_; }
    bool pointerHeld() const { return pointerState_.held; }
    bool pointerDown() const { return pointerState_.down; }
    bool pointerUp() const { return pointerState_.up; }

private:
    static constexpr size_t keyCount = size_t(KeyCode::Count);
    struct KeyFrame {
        std::bitset<keyCount> held, down, up;
    };
    struct Edge {
        bool now = false, wentDown = false, wentUp = false;  // written between frames
        bool held = false, down = false, up = false;         // this frame
        void write(bool pressed);
        void latch();
    };

    std::bitset<keyCount> keysNow_, keysWentDown_, keysWentUp_, keysConsumed_;
    KeyFrame keys_;
    std::map<std::string, Edge, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    Vector2 pointer_;
    Edge pointerState_;
    KeyMap keyMap_;
    Device lastDevice_ = Device::Pointer;
};

} // namespace engine
