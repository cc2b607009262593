#include "platform/widgets/MiniMap.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"

namespace engine {

namespace {
// The horizontal direction the target faces, so the map stays flat while it pitches and rolls.
Vector3 headingOf(const Transform& target) {
    Vector3 heading = Vector3::projectOnPlane(target.forward(), Vector3::up()).normalized();
    if (heading == Vector3::zero())
        // Nose straight up or down: the top of the aircraft points against or along its heading.
        heading = Vector3::projectOnPlane(target.up() * -Mathf::sign(target.forward().y), Vector3::up()).normalized();
    return heading;
}
} // namespace

std::vector<MapMarker*> MiniMap::markers() const {
    std::vector<MapMarker*> shown;
    if (!target) return shown;
    for (MapMarker* marker : findObjectsOfType<MapMarker>())
        if (&marker->gameObject().scene() == &gameObject().scene() && marker->enabled() && marker->isShown())
            shown.push_back(marker);
    return shown;
}

Vector2 MiniMap::mapPosition(const MapMarker& marker) const {
    if (!target) return {};
    Vector3 offset = marker.transform().position() - target->position();
    Vector3 heading = headingOf(*target);
    Vector3 right = Vector3::cross(Vector3::up(), heading);
    Vector2 position = Vector2{Vector3::dot(offset, right), Vector3::dot(offset, heading)} / range;
    return position.magnitude() > 1.f ? position.normalized() : position;
}

} // namespace engine
