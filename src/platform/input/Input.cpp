/*
 * Forwards static queries to the current engine's InputSystem. Key and button answers are those
 * latched at the start of the frame, the pointer position is the latest one written, and mouse
 * buttons other than 0 read as not pressed.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& input() { return Engine::current().system<InputSystem>(); }
} // namespace

bool Input::getKey(KeyCode key) { return input().key(key); }
bool Input::getKeyDown(KeyCode key) { return input().keyDown(key); }
bool Input::getKeyUp(KeyCode key) { return input().keyUp(key); }
Vector2 Input::mousePosition() { return input().pointerPosition(); }
// One pointer: the mouse's left button is the finger.
bool Input::getMouseButton(int button) { return button == 0 && input().pointerHeld(); }
bool Input::getMouseButtonDown(int button) { return button == 0 && input().pointerDown(); }
bool Input::getMouseButtonUp(int button) { return button == 0 && input().pointerUp(); }

} // namespace engine
