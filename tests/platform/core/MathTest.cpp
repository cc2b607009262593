/*
 * Pins the handedness, angle order, blending and parent arithmetic of the engine's math types
 * against literal expected vectors. Two tables feed parameterised tests that turn the forward and
 * up axes and compare the results. The transform tests open an empty scene in a local Engine
 * before they create objects, then check poses composed through a parent and the counter that must
 * move with each kind of edit.
 */
#include "platform/core/Transform.h"
#include "platform/core/Engine.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Quaternion.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Allows each component an absolute error of 1e-4, because rotations go through rounded
// trigonometry and the expected values are themselves rounded, as 0.8660254 is.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct EulerCase {
    Vector3 euler;
    Vector3 forward, up;
};

class EulerRotation : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRotation, TurnsZThenXThenYInALeftHandedFrame) {
    const auto& c = GetParam();
    Quaternion q = Quaternion::euler(c.euler);
    // Two perpendicular axes are enough to fix an orientation, so the right axis needs no check of
    // its own.
    expectNear(q * Vector3::forward(), c.forward);
    expectNear(q * Vector3::up(), c.up);
    // Reading the angles back gives the same orientation.
    EXPECT_TRUE(Quaternion::euler(q.eulerAngles()) == q);
}

// In {90, 90, 0} the X turn comes first: forward goes to (0, -1, 0), which the Y turn leaves
// alone, while up goes to (0, 0, 1) and then to (1, 0, 0). With Y first, forward would end at (1,
// 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Conventions, EulerRotation,
    testing::Values(EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},     // yaw right
                    EulerCase{{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},   // yaw left
                    EulerCase{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},    // positive pitch puts the nose down
                    EulerCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},    // roll about the nose
                    EulerCase{{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},   // X before Y
                    EulerCase{{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},    // Z before Y
                    EulerCase{{30, 0, 90}, {0, -0.5f, 0.8660254f}, {-1, 0, 0}}));  // Z before X

TEST(EulerAngles, ReadBackInZeroTo360) {
    // The same orientation could also be written with pitch 210, yaw 20 and roll 190; the triple
    // whose pitch is nearest to level is the one expected, with -30 wrapped to 330.
    expectNear(Quaternion::euler(-30, 200, 10).eulerAngles(), {330, 200, 10});
    expectNear(Quaternion::euler(10, -20, -30).eulerAngles(), {10, 340, 330});
}

struct LookCase {
    Vector3 forward, up;
    Vector3 expectedUp;
};

class LookRotation : public testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, LooksAlongForwardKeepingUpAsNearAsItCan) {
    const auto& c = GetParam();
    Quaternion q = Quaternion::lookRotation(c.forward, c.up);
    // The forward input may have any length, as the case (0, 0, -5) has, so it is normalised
    // before comparing.
    expectNear(q * Vector3::forward(), c.forward.normalized());
    expectNear(q * Vector3::up(), c.expectedUp);
}

// The expected up is the part of the given up that is perpendicular to forward, normalised. For
// forward (1, 1, 0) and up (0, 1, 0) that part is (-0.5, 0.5, 0), which scales to (-0.7071,
// 0.7071, 0). When the two are parallel nothing is left of it, and (0, 0, -1) is the agreed
// answer.
INSTANTIATE_TEST_SUITE_P(Conventions, LookRotation,
                         testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},
                                         LookCase{{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
                                         LookCase{{0, 0, -5}, {0, 1, 0}, {0, 1, 0}},
                                         LookCase{{1, 1, 0}, {0, 1, 0}, {-0.7071068f, 0.7071068f, 0}},
                                         LookCase{{0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
                                         LookCase{{0, 1, 0}, {0, 1, 0}, {0, 0, -1}}));  // up parallel to forward

TEST(Blends, ClampTheirFactor) {
    EXPECT_EQ(Mathf::lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_EQ(Mathf::lerp(0.f, 10.f, -1.f), 0.f);
    EXPECT_EQ(Vector3::lerp({0, 0, 0}, {2, 2, 2}, 3.f), Vector3(2, 2, 2));
    Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::slerp(a, b, 2.f) == b);
    EXPECT_TRUE(Quaternion::lerp(a, b, -1.f) == a);
    Quaternion half = Quaternion::slerp(a, b, 0.5f);
    // The dot of a quaternion with itself is its squared length, so 1 means unit length.
    EXPECT_NEAR(Quaternion::dot(half, half), 1.f, 1e-6f) << "blends stay normalised";
    // Halfway to a yaw of 90 is 45 degrees, which splits forward equally between x and z.
    expectNear(half * Vector3::forward(), {0.7071068f, 0, 0.7071068f});
}

TEST(Vectors, AreEqualWithinTheEngineTolerance) {
    // Floats near 3 are about 2.4e-7 apart, so 3.000001f really is a different number and only the
    // tolerance makes these equal.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    // The short way from 350 to 10 passes through 360, giving 20 and not -340.
    EXPECT_EQ(Mathf::deltaAngle(350.f, 10.f), 20.f);
    EXPECT_EQ(Vector3::angle({1, 0, 0}, {0, 0, 1}), 90.f);
    EXPECT_EQ(Vector3::signedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.f);
}

TEST(Transforms, ComposeThroughParentsBothWays) {
    Engine engine;
    engine.openEmptyScene();
    auto& parent = GameObject::create("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = GameObject::create("child", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then moved by
    // the parent's position to (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction takes the parent's rotation but not its scale of 2, so it stays one unit long.
    expectNear(parent.transform().transformDirection({0, 0, 1}), {1, 0, 0});
    // Re-parenting keeps the world pose.
    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    child.transform().lookAt(Vector3{12, 0, 10});
    expectNear(child.transform().forward(), {0, 0, 1});
    child.transform().translate({0, 0, 2});
    expectNear(child.transform().position(), {12, 0, 2});
    child.transform().rotate({0, 90, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
}

// Physics skips reading a root whose count has not moved: every way to move one must count.
TEST(Transforms, CountEveryChangeToTheirPoseScaleOrParent) {
    Engine engine;
    engine.openEmptyScene();
    auto& other = GameObject::create("other");
    auto& object = GameObject::create("object");
    Transform& t = object.transform();
    // The steps run in this order on one object, so each starts from the pose the last one left,
    // and the final step has a parent to leave.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"setLocalPosition", [&] { t.setLocalPosition({1, 0, 0}); }},
        {"setLocalRotation", [&] { t.setLocalRotation(Quaternion::euler(0, 10, 0)); }},
        {"setLocalScale", [&] { t.setLocalScale({2, 2, 2}); }},
        {"setPosition", [&] { t.setPosition({0, 1, 0}); }},
        {"setRotation", [&] { t.setRotation(Quaternion::euler(10, 0, 0)); }},
        {"rotate in its own space", [&] { t.rotate({0, 0, 5}); }},
        {"rotate about an axis", [&] { t.rotate({0, 1, 0}, 5.f, Space::World); }},
        {"rotateAround", [&] { t.rotateAround({3, 0, 0}, {0, 1, 0}, 20.f); }},
        {"translate", [&] { t.translate({0, 0, 1}); }},
        {"lookAt", [&] { t.lookAt(Vector3{5, 5, 5}); }},
        {"setParent", [&] { t.setParent(&other.transform(), false); }},
        {"setParent back to the root", [&] { t.setParent(nullptr); }},
    };
    for (const auto& [name, change] : changes) {
        const uint32_t before = t.localChanges();
        change();
        // Only a difference is required, so a call may raise the count by more than one.
        EXPECT_NE(t.localChanges(), before) << name;
    }
}

} // namespace
