#include "progression/MyDrag.h"

#include "platform/core/Log.h"

#include <string>

using namespace engine;

namespace customOrbit {

void MyDrag::onDrag(const PointerEvent& event) {
    if (My_Orbit) My_Orbit->OnDrag(event);
    Log::info("drag " + std::to_string(event.delta.x) + " " + std::to_string(event.delta.y));
    if (hideUi) hideUi->play("alfha");
}

void MyDrag::onEndDrag(const PointerEvent&) {
    if (hideUi) hideUi->play("alfhaIn");
}

} // namespace customOrbit
