#include "PhysicsScene.h"

#include <vector>

using namespace engine;

namespace {

// A flat height field 400 m square around the origin at height 0: triangles with no thickness.
GameObject& thinTerrain() {
    auto& terrain = GameObject::create("terrain");
    terrain.transform().setPosition({-200.f, 0.f, -200.f});
    terrain.addComponent<GroundCollider>().setHeightField(11, 11, 40.f, std::vector<float>(121, 0.f));
    return terrain;
}

GameObject& plane() {
    auto& ground = GameObject::create("terrain");
    ground.addComponent<GroundCollider>();
    return ground;
}

// A 1 m thick slab standing across the flight path at z = 0.
GameObject& wall() {
    auto& slab = GameObject::create("terrain");
    slab.transform().setPosition({0.f, 10.f, 0.f});
    slab.addComponent<BoxCollider>().setSize({60.f, 20.f, 1.f});
    return slab;
}

struct FastContact {
    const char* name;
    GameObject& (*scenery)();
    Vector3 start;
    Vector3 velocity;
};

class FastBodies : public PhysicsScene, public testing::WithParamInterface<FastContact> {};

// An aircraft-sized box at diving speeds moves metres per step, more than its own height:
// it must still meet the scenery once and never end up on the far side.
TEST_P(FastBodies, MeetTheSceneryAndStayOnTheNearSide) {
    const FastContact& c = GetParam();
    auto& scenery = c.scenery();
    log(scenery);
    auto& craft = GameObject::create("craft");
    craft.transform().setPosition(c.start);
    craft.addComponent<BoxCollider>().setSize({2.f, 1.f, 4.f});
    Rigidbody& body = craft.addComponent<Rigidbody>();
    body.setMass(1000.f);
    body.setVelocity(c.velocity);
    steps(60);
    EXPECT_EQ(count("terrain.hit:craft"), 1);
    if (c.velocity.z > 0.f && c.velocity.y == 0.f)
        EXPECT_LT(body.position().z, 0.f);
    else
        EXPECT_GT(body.position().y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, FastBodies,
    testing::Values(FastContact{"StraightDownOnAHeightField", thinTerrain, {0.f, 30.f, 0.f}, {0.f, -200.f, 0.f}},
                    FastContact{"ShallowOnAHeightField", thinTerrain, {0.f, 4.f, -100.f}, {0.f, -12.f, 150.f}},
                    FastContact{"SteepOnAPlane", plane, {0.f, 30.f, 0.f}, {40.f, -250.f, 0.f}},
                    FastContact{"HeadOnIntoAWall", wall, {0.f, 5.f, -40.f}, {0.f, 0.f, 300.f}}),
    [](const auto& contact) { return std::string(contact.param.name); });

} // namespace
