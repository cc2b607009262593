/*
 * Turns pointer positions into a knob offset and the roll and pitch axes. Press and drag share one
 * path measured from the area's centre, so the knob jumps to the finger at once. Release, the end
 * of a drag and disabling all centre it, which does no harm when repeated.
 */
#include "actors/StickHandle.h"

#include "platform/flight/FlightControls.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {
Vector2 centreOf(const Rect& rect) { return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}; }
} // namespace

void StickHandle::onPointerDown(const PointerEvent& event) {
    if (auto* area = getComponent<RectTransform>()) deflect(event.position - centreOf(area->screenRect()));
}

void StickHandle::onPointerUp(const PointerEvent&) { centre(); }

void StickHandle::onDrag(const PointerEvent& event) { onPointerDown(event); }

void StickHandle::onEndDrag(const PointerEvent&) { centre(); }

// Without this, a stick hidden during a drag would leave its last roll and pitch applied.
void StickHandle::onDisable() { centre(); }

// Screen pixels become reference pixels so the stick feels the same on every screen.
void StickHandle::deflect(Vector2 screenOffset) {
    auto* area = getComponent<RectTransform>();
    // An area 200 units wide drawn 400 pixels wide has scale 2, so 70 pixels become 35 units and
    // half deflection.
    float scale = area && area->sizeDelta.x > 0.f ? area->screenRect().width / area->sizeDelta.x : 1.f;
    Vector2 offset = screenOffset / scale;
    // Limits the length, not each axis, so the knob stays inside a circle and keeps its direction.
    if (offset.magnitude() > travel) offset = offset.normalized() * travel;
    if (knob) knob->anchoredPosition = offset;
    TouchControls::setAxis(FlightControls::Roll, offset.x / travel);
    // Pulling the stick back (down the screen) lifts the nose.
    TouchControls::setAxis(FlightControls::Pitch, -offset.y / travel);
}

void StickHandle::centre() {
    if (knob) knob->anchoredPosition = {};
    TouchControls::setAxis(FlightControls::Roll, 0.f);
    TouchControls::setAxis(FlightControls::Pitch, 0.f);
}
