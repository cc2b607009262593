#include "mission/MyWayPoint.h"

#include "game/ListEntry.h"
#include "platform/core/Time.h"

using namespace engine;

void MyWayPoint::update() {
    transform().translate(direction * speed * Time::deltaTime(), Space::Self);
    // A point index outside the list, or a removed point, leaves nothing to fly to.
    const Ref<Transform>* target = entryAt(points, index);
    if (!target || !*target) return;
    transform().lookAt(**target);
    advanceWhenArrived(**target);
}

void MyWayPoint::advanceWhenArrived(const Transform& target) {
    if (Vector3::distance(transform().position(), target.position()) >= miniDistance) return;
    index = (index + 1) % static_cast<int>(points.size());
}
