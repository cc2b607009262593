/*
 * Forwards named button and axis calls, and key queries, to the current engine's InputSystem.
 * Button and key reads give the state latched for the frame, so a setButton shows after the next
 * beginFrame, while a setAxis value can be read at once.
 */
#include "platform/input/TouchControls.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& input() { return Engine::current().system<InputSystem>(); }
} // namespace

bool TouchControls::getButton(std::string_view name) { return input().button(name); }
bool TouchControls::getButtonDown(std::string_view name) { return input().buttonDown(name); }
bool TouchControls::getButtonUp(std::string_view name) { return input().buttonUp(name); }
float TouchControls::getAxis(std::string_view name) { return input().axis(name); }
bool TouchControls::getKey(KeyCode key) { return input().key(key); }
bool TouchControls::getKeyDown(KeyCode key) { return input().keyDown(key); }
void TouchControls::setButton(std::string_view name, bool down) { input().setButton(name, down); }
void TouchControls::setAxis(std::string_view name, float value) { input().setAxis(name, value); }

} // namespace engine
