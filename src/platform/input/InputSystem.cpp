/*
 * Collects key, button, axis and pointer writes and turns them into one steady view per frame.
 * Writers change the current state and note each edge; beginFrame moves those edges into the
 * values readers see and clears them for the next frame. Axis values and the pointer position are
 * not latched, so a read gives the latest write.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Time.h"

namespace engine {

void InputSystem::Edge::write(bool pressed) {
    if (pressed && !now) wentDown = true;
    if (!pressed && now) wentUp = true;
    now = pressed;
}

void InputSystem::Edge::latch() {
    down = wentDown;
    up = wentUp;
    // A press and release inside one frame still reads as held for that frame.
    held = now || wentDown;
    wentDown = wentUp = false;
}

void InputSystem::beginFrame() {
    // Must come before the two masks below use it. The mark also drops once the key is no longer
    // down.
    keysConsumed_ &= keysNow_ & ~keysWentDown_;  // a new press is a new key
    keys_.down = keysWentDown_ & ~keysConsumed_;
    keys_.up = keysWentUp_;
    keys_.held = (keysNow_ | keysWentDown_) & ~keysConsumed_;
    keysWentDown_.reset();
    keysWentUp_.reset();
    for (auto& [name, edge] : buttons_) edge.latch();
    pointerState_.latch();
    // Runs after keys_.held is set, because the key map reads it; a consumed key therefore stops
    // driving its axis.
    keyMap_.update([this](KeyCode k) { return keys_.held[size_t(k)]; }, Time::unscaledDeltaTime(),
                   [this](std::string_view axis, float value) { setAxis(axis, value); });
}

void InputSystem::setKey(KeyCode key, bool down) {
    size_t i = size_t(key);
    if (down) lastDevice_ = Device::Keys;
    // A repeated down for a key already held makes no new edge.
    if (down && !keysNow_[i]) keysWentDown_[i] = true;
    if (!down && keysNow_[i]) keysWentUp_[i] = true;
    keysNow_[i] = down;
    for (const KeyMap::ButtonKey& mapping : KeyMap::buttons)
        if (mapping.key == key) setButton(mapping.button, down);
}

void InputSystem::consumeKey(KeyCode key) {
    size_t i = size_t(key);
    keys_.held[i] = keys_.down[i] = false;
    keysConsumed_[i] = true;
}

void InputSystem::setButton(std::string_view name, bool down) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Edge{}).first;
    it->second.write(down);
}

void InputSystem::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

void InputSystem::setPointer(Vector2 position, bool down) {
    if (down || !(position == pointer_)) lastDevice_ = Device::Pointer;
    pointer_ = position;
    pointerState_.write(down);
}

void InputSystem::releaseAll() {
    // Going through setKey records the up edge and lets go of the mapped buttons too.
    for (size_t i = 0; i < keyCount; ++i)
        if (keysNow_[i]) setKey(KeyCode(i), false);
    for (auto& [name, edge] : buttons_) edge.write(false);
    for (auto& [name, value] : axes_) value = 0.f;
    // Otherwise the key map would ramp down from its old deflection and write that over the zeroed
    // axes.
    keyMap_.reset();
    pointerState_.write(false);
}

bool InputSystem::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool InputSystem::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool InputSystem::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

float InputSystem::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it != axes_.end() ? it->second : 0.f;
}

} // namespace engine
