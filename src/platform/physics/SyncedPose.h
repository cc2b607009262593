#pragma once

#include "platform/core/Transform.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/BulletMath.h"

#include <cstdint>

namespace engine {

// The Transform pose last written into Bullet or read back from it. A root Transform
// that has not changed since is skipped without reading its pose.
struct SyncedPose {
    Vector3 position;
    Quaternion rotation;
    uint32_t localChanges = 0;

    void record(const Transform& t, Vector3 p, Quaternion r) {
        position = p;
        rotation = r;
        localChanges = t.localChanges();
    }
    // The Transform's world pose when it differs from the recorded one.
    bool movedAway(const Transform& t, Vector3& p, Quaternion& r) {
        if (!t.parent() && t.localChanges() == localChanges) return false;
        p = t.position();
        r = t.rotation();
        if (!samePose(p, r, position, rotation)) return true;
        localChanges = t.localChanges();
        return false;
    }
};

} // namespace engine
