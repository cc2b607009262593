/*
 * Checks how a Rigidbody moves and how it shares its pose with the Transform: free fall, rest,
 * teleports, kinematic motion, force modes, drag and collision callbacks. Tests set up bodies, run
 * a known number of 0.02 s steps and compare with values worked out by hand, with tolerances that
 * leave room for stepwise integration. The pose goes both ways: simulation writes the transform,
 * and a transform changed by code moves the body on the next step.
 */
#include "PhysicsScene.h"

#include "platform/physics/PhysicsWorld.h"

#include <cmath>

using namespace engine;

namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, FallsRestsOnTheGroundAndTeleportsWhenCodeMovesIt) {
    ground();
    Rigidbody& body = ball("ball", {0.f, 5.f, 0.f});
    steps(25);  // half a second of free fall: about 1.2 m
    EXPECT_NEAR(body.transform().position().y, 5.f - 0.5f * 9.81f * 0.25f, 0.1f);
    steps(200);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().magnitude(), 0.f, 0.05f);

    // By now the ball is at rest, so this also shows that a resting body notices the new position.
    // One step of falling stays within the 0.05 m allowed below.
    body.transform().setPosition({3.f, 10.f, 0.f});
    steps(1);
    EXPECT_NEAR(body.position().x, 3.f, 1e-4f);
    EXPECT_NEAR(body.position().y, 10.f, 0.05f);
}

TEST_F(Bodies, RestsOnAHeightFieldWhereHeightAtSaysAndChildBodiesWriteWorldPoses) {
    auto& terrain = GameObject::create("terrain");
    // The field starts at this corner: 5 samples 2 m apart span 8 m, so it covers -4 to 4 on both
    // axes.
    terrain.transform().setPosition({-4.f, 0.f, -4.f});
    // A ridge along z: heights rise with the column.
    std::vector<float> heights;
    // Samples go row by row, with columns running along x, giving heights 0, 0.5, 1, 1.5 and 2.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) heights.push_back(float(column) * 0.5f);
    auto& field = terrain.addComponent<GroundCollider>();
    ASSERT_TRUE(field.setHeightField(5, 5, 2.f, heights));
    // 5 * 4 needs 20 samples and 25 are given, so the call is refused; the heights read next must
    // still be those of the first call.
    EXPECT_FALSE(field.setHeightField(5, 4, 2.f, heights));
    EXPECT_NEAR(field.heightAt(-4.f, 0.f), 0.f, 1e-5f);
    // x = 1 lies (1 + 4) / 2 = 2.5 columns in, halfway between 1 and 1.5.
    EXPECT_NEAR(field.heightAt(1.f, 1.f), 1.25f, 1e-5f);

    auto& holder = GameObject::create("holder");
    holder.transform().setPosition({1.f, 0.f, 0.5f});
    auto& box = GameObject::create("box", &holder.transform());
    box.transform().setLocalPosition({0.f, 4.f, 0.f});
    box.addComponent<BoxCollider>();
    box.addComponent<Rigidbody>();
    steps(150);
    Vector3 rest = box.transform().position();
    // On the slope, its centre half a box (up to half a diagonal) above the ground.
    EXPECT_GT(rest.y, field.heightAt(rest.x, rest.z) + 0.3f);
    EXPECT_LT(rest.y, field.heightAt(rest.x, rest.z) + 0.9f);
    EXPECT_NEAR(holder.transform().position().x, 1.f, 1e-6f);
    // The holder stands at x = 1 unrotated, so local x plus 1 must give the world x; writing the
    // world pose as a local one would be 1 m off.
    EXPECT_NEAR(box.transform().localPosition().x + 1.f, rest.x, 1e-4f);
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformPushAndSwitchAtRunTime) {
    ground();
    Rigidbody& pusher = ball("pusher", {-3.f, 0.5f, 0.f});
    pusher.setKinematic(true);
    Rigidbody& target = ball("target", {0.f, 0.5f, 0.f});
    steps(10);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);  // no gravity while kinematic
    // 40 moves of 0.1 m take the pusher from x = -3 to 1, through the place where the target
    // stood.
    for (int i = 0; i < 40; ++i) {
        pusher.transform().translate({0.1f, 0.f, 0.f});  // 5 m/s
        steps(1);
    }
    EXPECT_GT(target.transform().position().x, 1.f);
    // Nobody set this velocity: it comes from the transform's motion, 0.1 m / 0.02 s.
    EXPECT_NEAR(pusher.velocity().x, 5.f, 0.01f);

    // Released, it carries on at the speed it was moved at.
    pusher.setKinematic(false);
    steps(1);
    EXPECT_NEAR(pusher.velocity().x, 5.f, 0.5f);
    // Made kinematic again while moving at about 5 m/s, it must stay where it is and not coast on.
    pusher.setKinematic(true);
    Vector3 held = pusher.transform().position();
    steps(20);
    EXPECT_NEAR(Vector3::distance(pusher.transform().position(), held), 0.f, 1e-4f);
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // after one step of a 2 kg body given 10 along x
};

class Forces : public PhysicsScene, public testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, OneStepChangesSpeedByMode) {
    Rigidbody& body = ball("body", {0.f, 0.f, 0.f});
    body.setMass(2.f);
    body.setUseGravity(false);
    steps(1);
    body.addForce({10.f, 0.f, 0.f}, GetParam().mode);
    steps(1);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
    // The position already moves with the new speed in the same step: an impulse of 10 on 2 kg
    // gives 5 m/s and 0.1 m.
    EXPECT_NEAR(body.transform().position().x, GetParam().expectedSpeed * step, 1e-4f);
}

// Force and Impulse are divided by the 2 kg mass; Force and Acceleration are multiplied by the
// step. The speeds are therefore 0.1, 0.2, 5 and 10 m/s.
INSTANTIATE_TEST_SUITE_P(Physics, Forces,
                         testing::Values(ForceCase{ForceMode::Force, 10.f / 2.f * 0.02f},
                                         ForceCase{ForceMode::Acceleration, 10.f * 0.02f},
                                         ForceCase{ForceMode::Impulse, 10.f / 2.f},
                                         ForceCase{ForceMode::VelocityChange, 10.f}));

TEST_F(Bodies, DragAndTorqueAct) {
    Rigidbody& body = ball("body", {0.f, 0.f, 0.f});
    body.setUseGravity(false);
    body.setDrag(1.f);
    body.setAngularDrag(0.f);
    steps(1);
    body.setVelocity({10.f, 0.f, 0.f});
    body.addTorque({0.f, 1.f, 0.f}, ForceMode::VelocityChange);
    steps(1);
    // Drag divides the speed, 10 / 1.02 = 9.804; multiplying by 1 - 0.02 would give 9.800, which
    // the tolerance tells apart.
    EXPECT_NEAR(body.velocity().x, 10.f / (1.f + step), 1e-4f);
    EXPECT_NEAR(body.angularVelocity().y, 1.f, 1e-4f);
    // Spin of 1 about y crossed with an offset of 1 along x gives -1 along z.
    EXPECT_NEAR(body.getPointVelocity(body.position() + Vector3{1.f, 0.f, 0.f}).z, -1.f, 1e-3f);
}

TEST_F(Bodies, CollisionEnterReachesColliderAndBodyObjectsOnBothSides) {
    auto& floor = ground();
    log(floor);
    auto& faller = GameObject::create("faller");
    faller.transform().setPosition({0.f, 3.f, 0.f});
    faller.addComponent<Rigidbody>();
    // The collider sits on a child of the body's object, so one contact has to be reported to both
    // objects.
    auto& shape = GameObject::create("shape", &faller.transform());
    shape.addComponent<SphereCollider>();
    ContactLog& bodyLog = log(faller);
    log(shape);
    steps(100);
    // The other side is named by the object that holds the collider, not by the one with the body.
    EXPECT_EQ(count("ground.hit:shape"), 1);
    EXPECT_EQ(count("faller.hit:ground"), 1);
    EXPECT_EQ(count("shape.hit:ground"), 1);
    ASSERT_EQ(bodyLog.collisions.size(), 1u);
    const Collision& hit = bodyLog.collisions[0];
    // The ground has no Rigidbody, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Seen from the falling body, the normal points from the ground towards it.
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    // Positive although the body falls: it is the other side's velocity minus its own, 0 - (-7).
    EXPECT_GT(hit.relativeVelocity.y, 6.f);  // it came down at about sqrt(2 g 2.5) = 7 m/s
    EXPECT_NEAR(hit.point.y, 0.f, 0.15f);  // within one step's fall
    EXPECT_NEAR(shape.transform().localPosition().y, 0.f, 1e-6f);
}

} // namespace

TEST_F(Bodies, AttachedRigidbodyIsTheNearestLiveOneUpTheParents) {
    auto& outer = GameObject::create("outer");
    Rigidbody& outerBody = outer.addComponent<Rigidbody>();
    // Has no body at first, so the search from shape passes it and goes on to outer.
    auto& inner = GameObject::create("inner", &outer.transform());
    auto& shape = GameObject::create("shape", &inner.transform());
    auto& collider = shape.addComponent<SphereCollider>();
    EXPECT_EQ(collider.attachedRigidbody(), &outerBody);
    // Before any step places the collider, the walk up must see a body added on the way.
    Rigidbody& innerBody = inner.addComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &innerBody);
    // No frame runs after this, so the destroyed body must be ignored at once.
    destroy(innerBody);
    EXPECT_EQ(collider.attachedRigidbody(), &outerBody);
    auto& loose = GameObject::create("loose").addComponent<BoxCollider>();
    EXPECT_EQ(loose.attachedRigidbody(), nullptr);
}
