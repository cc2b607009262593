/*
 * Checks that a capsule moved by CharacterController stands, climbs, slides and stops against
 * scenery. Each test lays flat ground, usually adds boxes, places a walker and drives it with
 * walk, which supplies gravity itself and makes one move per physics step. Expected positions
 * follow from the capsule's size: a wall stops its centre one radius, 0.4 m, before the face, and
 * its head is 1.8 m above its feet.
 */
#include "PhysicsScene.h"

#include "platform/core/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"

#include <cmath>

using namespace engine;

namespace {

// A soldier-sized capsule walking at a constant speed with gravity, one move per frame.
class Walker : public PhysicsScene {
protected:
    CharacterController& walker(Vector3 at) {
        auto& object = GameObject::create("walker");
        object.transform().setPosition(at);
        auto& capsule = object.addComponent<CapsuleCollider>();
        capsule.setRadius(0.4f);
        capsule.setHeight(1.8f);
        // Half the height up, so the object's position is at the feet and reads y = 0 when
        // standing on the ground.
        capsule.setCenter({0.f, 0.9f, 0.f});
        // Kinematic, so the simulation's own gravity doesn't add to the fall that walk computes.
        object.addComponent<Rigidbody>().setKinematic(true);
        return object.addComponent<CharacterController>();
    }
    GameObject& box(Vector3 at, Vector3 size, Quaternion rotation = Quaternion::identity()) {
        auto& object = GameObject::create("box");
        object.transform().setPosition(at);
        object.transform().setRotation(rotation);
        object.addComponent<BoxCollider>().setSize(size);
        return object;
    }
    // A ramp rising along +Z at `degrees`, its foot at z = 0 on the ground.
    void ramp(float degrees) {
        float a = degrees * 3.14159265f / 180.f;
        float length = 20.f;
        // Half the length up the slope, then half the 1 m thickness down its normal, so the top
        // face passes through the origin. At 20 degrees the centre is at y = 3.42 - 0.47 = 2.95
        // and z = 9.40 + 0.17 = 9.57.
        Vector3 centre{0.f, std::sin(a) * length / 2.f - std::cos(a) * 0.5f, std::cos(a) * length / 2.f + std::sin(a) * 0.5f};
        box(centre, {10.f, 1.f, length}, Quaternion::euler(-degrees, 0.f, 0.f));
    }
    // Walks for `frames` at `velocity` (m/s, horizontal), falling under gravity, counting grounded frames.
    void walk(CharacterController& c, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // On the ground a steady 1 m/s downwards keeps pressing the capsule onto it; in the
            // air each step adds 9.81 * 0.02 = 0.196 m/s.
            fallSpeed = c.isGrounded() ? -1.f : fallSpeed - 9.81f * step;
            c.move((velocity + Vector3{0.f, fallSpeed, 0.f}) * step);
            groundedFrames += c.isGrounded() ? 1 : 0;
            steps(1);
        }
    }
    // Both values carry over from one walk to the next, so a test that counts grounded frames has
    // to reset the counter first.
    float fallSpeed = 0.f;
    int groundedFrames = 0;
};

TEST_F(Walker, FallsToTheGroundAndStandsOnIt) {
    ground();
    auto& c = walker({0.f, 5.f, 0.f});
    walk(c, {}, 120);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(c.transform().position().y, 0.f, 0.05f);
    EXPECT_GT(c.transform().position().y, -0.001f);
}

struct WallCase {
    const char* name;
    float speed;  // m/s straight at the wall
};

class Walls : public Walker, public testing::WithParamInterface<WallCase> {};

// However fast it runs, the capsule stops at the wall's face and slides along it when moving at a slant.
TEST_P(Walls, NeverPassesThrough) {
    ground();
    box({0.f, 1.5f, 3.f}, {20.f, 3.f, 0.2f});  // face at z = 2.9
    auto& c = walker({0.f, 0.f, 0.f});
    // At 200 m/s one move is 4 m, enough to jump from the start right over the 0.2 m wall unless
    // the whole path is checked.
    walk(c, {0.f, 0.f, GetParam().speed}, 150);
    float z = c.transform().position().z;
    EXPECT_LT(z, 2.9f - 0.4f + 0.001f);
    EXPECT_GT(z, 2.9f - 0.4f - 0.1f);
    EXPECT_NE(c.collisionFlags() & CollidedSides, 0);
    float x = c.transform().position().x;
    // One second at 3 m/s sideways while still pressing on the wall; contact may slow the slide
    // but must leave over 2 m of the 3.
    walk(c, {3.f, 0.f, GetParam().speed}, 50);
    EXPECT_GT(c.transform().position().x, x + 2.f);
    EXPECT_LT(c.transform().position().z, 2.9f - 0.4f + 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Walls,
                         testing::Values(WallCase{"Walking", 2.f}, WallCase{"Running", 6.f},
                                         WallCase{"FasterThanItsSizePerFrame", 200.f}),
                         [](const auto& c) { return std::string(c.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class Slopes : public Walker, public testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, WalksUpWhatItCanStandOn) {
    ground();
    ramp(GetParam().degrees);
    auto& c = walker({0.f, 0.f, -2.f});
    // Three seconds at 4 m/s is 12 m: 2 m to the foot of the ramp and 10 m on it, which at 20
    // degrees is a rise of about 3.4 m.
    walk(c, {0.f, 0.f, 4.f}, 150);
    float height = c.transform().position().y;
    if (GetParam().climbs) {
        EXPECT_GT(height, 2.f);
        EXPECT_TRUE(c.isGrounded());
    } else {
        EXPECT_LT(height, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Slopes,
                         testing::Values(SlopeCase{"Gentle", 20.f, true}, SlopeCase{"AtTheLimit", 40.f, true},
                                         SlopeCase{"TooSteep", 60.f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Walker, StaysOnTheGroundWalkingDownhill) {
    ground();
    ramp(25.f);
    auto& c = walker({0.f, 0.f, -2.f});
    walk(c, {0.f, 0.f, 4.f}, 150);
    ASSERT_GT(c.transform().position().y, 2.f);
    groundedFrames = 0;
    // Each step goes 0.08 m forward while the ramp drops 0.08 * tan(25) = 0.037 m, more than the
    // 0.02 m of downward push, so the controller itself has to follow the ground down.
    walk(c, {0.f, 0.f, -4.f}, 60);
    EXPECT_EQ(groundedFrames, 60);
}

TEST_F(Walker, ClimbsAStepButNotAWallTopAboveIt) {
    ground();
    box({0.f, 0.1f, 3.f}, {10.f, 0.2f, 2.f});    // kerb, top 0.2
    box({0.f, 0.3f, 8.f}, {10.f, 0.6f, 2.f});    // crate, top 0.6 (twice the step)
    auto& c = walker({0.f, 0.f, 0.f});
    // 1.2 s at 3 m/s ends at about z = 3.6, on the kerb that spans z = 2 to 4.
    walk(c, {0.f, 0.f, 3.f}, 60);
    EXPECT_NEAR(c.transform().position().y, 0.2f, 0.05f);
    // Another 6 m would reach z = 9.6, so only the crate's face at z = 7 can hold the walker back.
    walk(c, {0.f, 0.f, 3.f}, 100);
    EXPECT_LT(c.transform().position().z, 7.f - 0.4f + 0.001f);
    EXPECT_LT(c.transform().position().y, 0.25f);
}

TEST_F(Walker, WalksOffALedgeAndLandsBelow) {
    ground();
    box({0.f, 1.f, 0.f}, {4.f, 2.f, 4.f});  // a roof 2 m up, edge at z = 2
    auto& c = walker({0.f, 2.f, 0.f});
    // 0.4 s covers 1.2 m, still short of the edge at z = 2.
    walk(c, {0.f, 0.f, 3.f}, 20);
    EXPECT_NEAR(c.transform().position().y, 2.f, 0.05f);
    walk(c, {0.f, 0.f, 3.f}, 60);
    EXPECT_NEAR(c.transform().position().y, 0.f, 0.05f);
    EXPECT_GT(c.transform().position().z, 2.4f);
}

TEST_F(Walker, AJumpStopsAtTheCeiling) {
    ground();
    box({0.f, 2.6f, 0.f}, {4.f, 0.2f, 4.f});  // underside at 2.5
    auto& c = walker({0.f, 0.f, 0.f});
    walk(c, {}, 5);
    // The head has 2.5 - 1.8 = 0.7 m of room, and a move of 2 m would carry it through the 0.2 m
    // slab.
    int flags = c.move({0.f, 2.f, 0.f});
    EXPECT_NE(flags & CollidedAbove, 0);
    EXPECT_LE(c.transform().position().y + 1.8f, 2.5f + 0.001f);
}

TEST_F(Walker, IsPushedOutOfASolidPlacedOverIt) {
    ground();
    auto& c = walker({0.f, 0.f, 0.f});
    walk(c, {}, 5);
    box({0.7f, 1.f, 0.f}, {1.f, 2.f, 1.f});  // its face at x = 0.2, inside the capsule
    // No sideways speed is given, so any shift along x comes from the controller resolving the
    // overlap.
    walk(c, {}, 5);
    EXPECT_LT(c.transform().position().x, 0.2f - 0.4f + 0.01f);
}

} // namespace
