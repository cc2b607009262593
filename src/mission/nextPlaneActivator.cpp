#include "mission/nextPlaneActivator.h"

#include "game/ListEntry.h"
#include "platform/core/Statics.h"

using namespace engine;

Ref<nextPlaneActivator> nextPlaneActivator::instance;

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { nextPlaneActivator::instance = nullptr; });
} // namespace

void nextPlaneActivator::awake() {
    if (!instance) instance = this;
}

void nextPlaneActivator::activate() {
    ++index;
    if (index < static_cast<int>(planes.size())) invoke(&nextPlaneActivator::showPlane, 1.f);
}

void nextPlaneActivator::showPlane() {
    if (const auto* plane = entryAt(planes, index); plane && *plane) (*plane)->setActive(true);
}
