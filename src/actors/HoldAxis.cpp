/*
 * Writes the axis value on press and zero on release.
 */
#include "actors/HoldAxis.h"

#include "platform/input/TouchControls.h"

void HoldAxis::write(bool down) { engine::TouchControls::setAxis(axis, down ? value : 0.f); }
