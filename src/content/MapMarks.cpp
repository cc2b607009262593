/*
 * Adds a map marker in the given colour to an object, together with its OnDisableMapHide
 * component.
 */
#include "content/MapMarks.h"

#include "actors/OnDisableMapHide.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/MapMarker.h"

using namespace engine;

namespace MapMarks {

void mark(GameObject& object, Color color) {
    object.addComponent<MapMarker>().color = color;
    object.addComponent<OnDisableMapHide>();
}

} // namespace MapMarks
