/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component, and compares poses.
 */
#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// Position comes first here, while btTransform's constructor takes the rotation first.
inline btTransform toBullet(Vector3 p, Quaternion q) { return btTransform(toBullet(q), toBullet(p)); }
inline Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Exact comparison: any move made by code must be seen, however small.
inline bool samePose(Vector3 p, Quaternion q, Vector3 p2, Quaternion q2) {
    // Opposite quaternions q and -q count as different, though they turn alike.
    return p.x == p2.x && p.y == p2.y && p.z == p2.z && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

} // namespace engine
