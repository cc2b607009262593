/*
 * Passes each drag step on to the orbit and replays the hiding animation, then plays the showing
 * one when the drag ends.
 */
#include "progression/MyDrag.h"

#include "platform/core/Log.h"

#include <string>

using namespace engine;

namespace customOrbit {

void MyDrag::onDrag(const PointerEvent& event) {
    My_Orbit->OnDrag(event);
    Log::info("drag " + std::to_string(event.delta.x) + " " + std::to_string(event.delta.y));
    hideUi->play("alfha");
}

void MyDrag::onEndDrag(const PointerEvent&) {
    hideUi->play("alfhaIn");
}

} // namespace customOrbit
