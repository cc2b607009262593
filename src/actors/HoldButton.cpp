/*
 * Passes the press state straight to the named touch button.
 */
#include "actors/HoldButton.h"

#include "platform/input/TouchControls.h"

void HoldButton::write(bool down) { engine::TouchControls::setButton(button, down); }
