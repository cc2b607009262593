/*
 * Remembers the cover enabled last and reports its ground.
 */
#include "platform/render/GroundCover.h"

#include "platform/core/Transform.h"

namespace engine {

Static<Ref<GroundCover>> GroundCover::newest;

void GroundCover::onEnable() { newest = this; }

GroundExtent GroundCover::inForce() {
    if (!newest || !newest->isActiveAndEnabled()) return {};
    const Vector3 centre = newest->transform().position();
    // Only X and Z follow the object; lowest is passed on unchanged.
    return {newest->lowest, {centre.x, centre.z}, newest->reach};
}

} // namespace engine
