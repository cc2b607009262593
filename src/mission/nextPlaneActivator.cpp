/*
 * Each cue through the VehicleReveal seam moves index on by one and schedules showPlane, which a
 * second later switches on the model index then names.
 */
#include "mission/nextPlaneActivator.h"

#include "game/ListEntry.h"

using namespace engine;

Static<Ref<nextPlaneActivator>> nextPlaneActivator::instance;

void nextPlaneActivator::awake() {
    if (instance) return;
    instance = this;
    Seam<VehicleReveal>::connect(*this);
}

void nextPlaneActivator::activate() {
    // Moved before use, so from 0 the first cue shows entry 1.
    ++index;
    if (index < static_cast<int>(planes.size())) invoke(&nextPlaneActivator::showPlane, 1.f);
}

void nextPlaneActivator::showPlane() {
    if (const auto* plane = entryAt(planes, index); plane && *plane) (*plane)->setActive(true);
}
