#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

// One Bullet shape for every collider of the same kind and size: a thousand equal boxes
// read one shape in the cache instead of a thousand scattered copies. A shape lives as
// long as a collider uses it.
class SharedShapes {
public:
    using ShapePtr = std::shared_ptr<btCollisionShape>;

    // Its margin, as Bullet chose it, is held to that share of its thinnest half-extent.
    static ShapePtr box(btVector3 halfExtents, float thinMarginShare);
    static ShapePtr sphere(float radius);
    // The capsule along axis 0, 1 or 2; straight is the length between its caps.
    static ShapePtr capsule(int axis, float radius, float straight);

private:
    enum class Kind : uint32_t { Box, Sphere, CapsuleX, CapsuleY, CapsuleZ };
    // The sizes' bit patterns: exact, and ordered even for odd values.
    using Key = std::array<uint32_t, 5>;

    template <class Make> ShapePtr find(Kind kind, std::array<float, 4> sizes, Make make);
    void forgetUnused();

    std::map<Key, std::weak_ptr<btCollisionShape>> shapes_;
    size_t sizeAfterSweep_ = 0;
};

} // namespace engine
