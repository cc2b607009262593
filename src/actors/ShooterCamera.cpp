/*
 * Derives the camera's place and rotation each frame from the soldier's yaw and pitch, in
 * lateUpdate so that it follows the soldier's finished move.
 */
#include "actors/ShooterCamera.h"

#include "actors/SoldierController.h"
#include "platform/core/GameObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>

using namespace engine;

void ShooterCamera::lateUpdate() {
    if (!soldier) return;
    Quaternion aim = Quaternion::euler(soldier->pitch, soldier->yaw, 0.f);
    Vector3 pivot = soldier->transform().position() + pivotHeight;
    Vector3 offset = aim * shoulder;
    // The default shoulder is about 3.8 long. A wall hit at 2.0 leaves (2.0 - 0.25) / 3.8, or 46
    // percent, of the offset; a hit nearer than wallGap leaves none.
    float reach = offset.magnitude();
    RaycastHit hit;
    // Something solid behind the shoulder: sit just in front of it instead of inside it.
    if (reach > 0.f && Physics::raycast(pivot, offset, reach + wallGap, hit) &&
        !hit.collider->transform().isChildOf(soldier->transform()))
        offset = offset * (std::max(0.f, hit.distance - wallGap) / reach);
    transform().setPositionAndRotation(pivot + offset, aim);
}
