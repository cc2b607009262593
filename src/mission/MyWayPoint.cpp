#include "mission/MyWayPoint.h"

#include "platform/core/Time.h"

using namespace engine;

void MyWayPoint::update() {
    if (points.empty()) return;
    transform().translate(direction * speed * Time::deltaTime(), Space::Self);
    const Transform& target = *points[static_cast<size_t>(index)];
    transform().lookAt(target);
    advanceWhenArrived(target);
}

void MyWayPoint::advanceWhenArrived(const Transform& target) {
    if (Vector3::distance(transform().position(), target.position()) >= miniDistance) return;
    index = (index + 1) % static_cast<int>(points.size());
}
