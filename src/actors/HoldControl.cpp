/*
 * Turns pointer events into write calls and remembers the state, so disabling releases a held
 * control.
 */
#include "actors/HoldControl.h"

using namespace engine;

void HoldControl::onPointerDown(const PointerEvent&) { hold(true); }

void HoldControl::onPointerUp(const PointerEvent&) { hold(false); }

void HoldControl::onDisable() {
    if (held_) hold(false);
}

void HoldControl::hold(bool down) {
    held_ = down;
    write(down);
}
