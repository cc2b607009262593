#include "platform/render/Frustum.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SphereCase {
    const char* where;
    Vector3 centre;
    float radius;
    bool overlaps;
};

// A camera at the origin looking down +Z, 90 degrees up and across, seeing 1..100 m.
TEST(FrustumTest, KeepsSpheresInsideOrTouchingTheViewAndDropsTheRest) {
    const Frustum frustum(Matrix4x4::perspective(90.f, 1.f, 1.f, 100.f));
    const SphereCase cases[] = {
        {"ahead", {0, 0, 50}, 1, true},
        {"behind", {0, 0, -5}, 1, false},
        {"behind but reaching past the eye", {0, 0, -5}, 7, true},
        {"left of the view", {-30, 0, 10}, 5, false},
        {"poking in from the left", {-14, 0, 10}, 5, true},
        {"above the view", {0, 40, 20}, 5, false},
        {"past the far plane", {0, 0, 110}, 5, false},
        {"across the far plane", {0, 0, 103}, 5, true},
        {"before the near plane", {0, 0, 0.2f}, 0.1f, false},
    };
    for (const SphereCase& c : cases) EXPECT_EQ(frustum.overlapsSphere(c.centre, c.radius), c.overlaps) << c.where;
}

TEST(FrustumTest, FollowsTheViewMatrix) {
    // Turned to look down +X: what was ahead is now to its left.
    const Matrix4x4 view = Matrix4x4::rotate(Quaternion::euler(0.f, 90.f, 0.f)).inverse();
    const Frustum frustum(Matrix4x4::perspective(60.f, 1.f, 1.f, 100.f) * view);
    EXPECT_TRUE(frustum.overlapsSphere({50, 0, 0}, 1));
    EXPECT_FALSE(frustum.overlapsSphere({0, 0, 50}, 1));
}

} // namespace
