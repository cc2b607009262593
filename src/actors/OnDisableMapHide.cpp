/*
 * Hides the object's map marker, if it has one, on disable.
 */
#include "actors/OnDisableMapHide.h"

#include "platform/widgets/MapMarker.h"

void OnDisableMapHide::onDisable() {
    if (auto* marker = getComponent<engine::MapMarker>()) marker->hide();
}
