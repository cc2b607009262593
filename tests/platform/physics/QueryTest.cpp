/*
 * Checks raycasts, sphere overlaps and bounds against boxes and a ball at known places. No test
 * here runs a step, so the queries have to see colliders as soon as they are created, moved,
 * disabled or made triggers. Boxes keep their default size of 1 m, so each face lies 0.5 m from
 * its centre.
 */
#include "PhysicsScene.h"

#include "platform/physics/Physics.h"

#include <algorithm>

using namespace engine;

namespace {

class Queries : public PhysicsScene {
protected:
    GameObject& box(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        auto& object = GameObject::create(name, parent);
        object.transform().setPosition(at);
        object.addComponent<BoxCollider>();
        return object;
    }
    // Sorted, so a test doesn't depend on the order in which the query returns its hits.
    static std::vector<std::string> names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Queries, RaycastFindsTheNearestColliderAndSkipsTriggersUnlessAsked) {
    box("near", {0.f, 0.f, 5.f}).getComponent<Collider>()->setTrigger(true);
    // A body of two child boxes: the ray must name the child it meets.
    auto& body = GameObject::create("body");
    body.addComponent<Rigidbody>().setUseGravity(false);
    box("front", {0.f, 0.f, 10.f}, &body.transform());
    box("back", {0.f, 0.f, 12.f}, &body.transform());
    struct Case {
        bool triggers;
        const char* name;
        float distance;
    };
    for (Case c : {Case{false, "front", 9.5f}, Case{true, "near", 4.5f}}) {
        RaycastHit hit;
        // The direction has length 2, yet the distance must come back in metres: 9.5 to the front
        // box, not 4.75.
        ASSERT_TRUE(Physics::raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, 100.f, hit, c.triggers));
        EXPECT_EQ(hit.collider->gameObject().name, c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
    }
    RaycastHit hit;
    // The ray ends 0.5 m before the front box, and the trigger on the way is skipped by default.
    EXPECT_FALSE(Physics::raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 9.f, hit));
    EXPECT_FALSE(Physics::raycast({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 100.f, hit));
    // A zero direction must report no hit.
    EXPECT_FALSE(Physics::raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 100.f, hit));
}

TEST_F(Queries, OverlapSphereListsTouchingCollidersThatTakePart) {
    box("a", {0.f, 0.f, 0.f});
    box("b", {2.f, 0.f, 0.f}).getComponent<Collider>()->setTrigger(true);
    box("off", {1.f, 0.f, 0.f}).getComponent<Collider>()->setEnabled(false);
    box("far", {6.f, 0.f, 0.f});
    ball("ball", {0.f, 2.f, 0.f}).setUseGravity(false);
    // The sphere spans x = 0.25 to 1.75, reaching a's face at 0.5 and b's at 1.5. Triggers are
    // listed; the disabled box at its very centre is not.
    EXPECT_EQ(names(Physics::overlapSphere({1.f, 0.f, 0.f}, 0.75f)), (std::vector<std::string>{"a", "b"}));
    // From y = 0.4 to 1.6 it touches the top of a at 0.5 and the bottom of the ball at 1.5.
    EXPECT_EQ(names(Physics::overlapSphere({0.f, 1.f, 0.f}, 0.6f)), (std::vector<std::string>{"a", "ball"}));
    EXPECT_TRUE(Physics::overlapSphere({0.f, 10.f, 0.f}, 1.f).empty());
    Bounds bounds = GameObject::find("far")->getComponent<Collider>()->bounds();
    EXPECT_NEAR(bounds.center.x, 6.f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-4f);
}

} // namespace
