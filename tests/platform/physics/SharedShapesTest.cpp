/*
 * Checks that colliders of equal effective size share one Bullet shape, by comparing the raw shape
 * pointers behind their proxies. The helpers make each collider on a fresh object, and shapeOf()
 * forces the shape to exist before handing out its address. The last two tests check that sharing
 * alters neither a box's margin nor the shape of a remaining user when another one is resized or
 * destroyed.
 */
#include "PhysicsScene.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderProxy.h"

#include <algorithm>

using namespace engine;

namespace {

class SharedShapesTest : public PhysicsScene {
protected:
    BoxCollider& box(Vector3 size, Vector3 scale = Vector3::one()) {
        auto& object = GameObject::create("box");
        object.transform().setLocalScale(scale);
        auto& collider = object.addComponent<BoxCollider>();
        collider.setSize(size);
        return collider;
    }
    template <class T> T& collider() { return GameObject::create("shape").addComponent<T>(); }
    static const btCollisionShape* shapeOf(const Collider& c) {
        c.bounds();  // builds the shape
        return c.proxy().shape.get();
    }
};

TEST_F(SharedShapesTest, EqualCollidersShareOneShapeAndOthersKeepTheirOwn) {
    auto& a = box({1.f, 2.f, 3.f});
    auto& b = box({1.f, 2.f, 3.f});
    // The same box reached through the object's scale.
    auto& scaled = box({0.5f, 1.f, 1.5f}, {2.f, 2.f, 2.f});
    auto& longer = box({1.f, 2.f, 3.5f});
    auto& thin = box({1.f, 0.01f, 3.f});
    EXPECT_EQ(shapeOf(a), shapeOf(b));
    EXPECT_EQ(shapeOf(a), shapeOf(scaled));
    EXPECT_NE(shapeOf(a), shapeOf(longer));
    EXPECT_NE(shapeOf(a), shapeOf(thin));

    auto& ball = collider<SphereCollider>();
    EXPECT_EQ(shapeOf(ball), shapeOf(collider<SphereCollider>()));
    auto& upright = collider<CapsuleCollider>();
    auto& lying = collider<CapsuleCollider>();
    // Only the axis differs from the upright capsule, so equal dimensions alone must not be enough
    // to share.
    lying.setDirection(0);
    EXPECT_NE(shapeOf(upright), shapeOf(lying));
    EXPECT_NE(shapeOf(upright), shapeOf(ball));
}

// Sharing leaves a box's margin as Bullet gives a box of its own: thin boxes keep their thin margin.
TEST_F(SharedShapesTest, ABoxKeepsTheMarginItsOwnBulletShapeWouldHave) {
    for (float thickness : {0.01f, 0.2f, 0.6f, 2.f}) {
        const btBoxShape own(btVector3(0.5f, thickness * 0.5f, 0.5f));
        // The expected margin is capped at a quarter of the half thickness: 0.01 gives 0.005 *
        // 0.25 = 0.00125, and 0.2 gives 0.025.
        const float expected = std::min(own.getMargin(), thickness * 0.5f * 0.25f);
        EXPECT_FLOAT_EQ(shapeOf(box({1.f, thickness, 1.f}))->getMargin(), expected) << "thickness " << thickness;
    }
}

TEST_F(SharedShapesTest, ResizingOrLosingOneUserLeavesTheOthersShapeAsItWas) {
    auto& kept = box({1.f, 1.f, 1.f});
    auto& resized = box({1.f, 1.f, 1.f});
    auto& destroyed = box({1.f, 1.f, 1.f});
    ASSERT_EQ(shapeOf(kept), shapeOf(resized));
    // The resized box must move to another shape. Changing the shared one in place would make the
    // kept box 4 wide as well.
    resized.setSize({4.f, 4.f, 4.f});
    destroy(destroyed.gameObject());
    steps(1);
    EXPECT_NEAR(resized.bounds().size().x, 4.f, 1e-4f);
    EXPECT_NEAR(kept.bounds().size().x, 1.f, 1e-4f);
    // A box made after the others went still finds the one in use.
    EXPECT_EQ(shapeOf(box({1.f, 1.f, 1.f})), shapeOf(kept));
}

} // namespace
