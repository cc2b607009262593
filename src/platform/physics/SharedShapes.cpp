/*
 * Hands out Bullet shapes by kind and size, so that equal requests get the same object. The
 * factories pass their sizes and a maker to find, which runs the maker only when no live shape is
 * stored under that key. The map holds weak pointers, so ownership stays with the callers and
 * expired entries linger until a sweep.
 */
#include "platform/physics/SharedShapes.h"

#include "platform/core/Static.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
Static<SharedShapes> store;
} // namespace

template <class Make>
SharedShapes::ShapePtr SharedShapes::find(Kind kind, std::array<float, 4> sizes, Make make) {
    Key key{uint32_t(kind)};
    for (size_t i = 0; i < sizes.size(); ++i) key[i + 1] = std::bit_cast<uint32_t>(sizes[i]);
    // A new key gets an empty entry here; like an expired one, it fails to lock and is filled
    // below.
    std::weak_ptr<btCollisionShape>& slot = shapes_[key];
    if (ShapePtr shape = slot.lock()) return shape;
    ShapePtr shape = make();
    slot = shape;
    forgetUnused();
    return shape;
}

// Sizes that come and go (a collider scaled over time) would pile up: swept whenever the
// store has doubled since the last sweep.
void SharedShapes::forgetUnused() {
    if (shapes_.size() < 2 * sizeAfterSweep_) return;
    std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
    // The first insertion sweeps, as the mark starts at 0; the floor of 8 then puts the next sweep
    // at 16 entries.
    sizeAfterSweep_ = std::max<size_t>(shapes_.size(), 8);
}

SharedShapes::ShapePtr SharedShapes::box(btVector3 halfExtents, float thinMarginShare) {
    // The share is part of the key because the margin is set on the shared shape itself.
    return store.find(Kind::Box, {halfExtents.x(), halfExtents.y(), halfExtents.z(), thinMarginShare}, [&] {
        auto shape = std::make_shared<btBoxShape>(halfExtents);
        const float thinnest = halfExtents[halfExtents.minAxis()];
        shape->setMargin(std::min(shape->getMargin(), thinnest * thinMarginShare));
        return shape;
    });
}

SharedShapes::ShapePtr SharedShapes::sphere(float radius) {
    return store.find(Kind::Sphere, {radius}, [&] { return std::make_shared<btSphereShape>(radius); });
}

SharedShapes::ShapePtr SharedShapes::capsule(int axis, float radius, float straight) {
    switch (axis) {
    case 0:
        return store.find(Kind::CapsuleX, {radius, straight}, [&] { return std::make_shared<btCapsuleShapeX>(radius, straight); });
    case 2:
        return store.find(Kind::CapsuleZ, {radius, straight}, [&] { return std::make_shared<btCapsuleShapeZ>(radius, straight); });
    default:
        return store.find(Kind::CapsuleY, {radius, straight}, [&] { return std::make_shared<btCapsuleShape>(radius, straight); });
    }
}

} // namespace engine
