/*
 * Moves an object with MyWayPoint through simulated frames and checks which point it heads for and
 * where it ends up. Each test has its own engine and scene, and sets the fields before
 * endConstruction.
 */
#include "mission/MyWayPoint.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MyWayPoint, TwoPointsAreFlownAlternatelyForEver) {
    Engine engine;
    engine.openEmptyScene();
    engine.beginConstruction();
    auto& mover = GameObject::create("target").addComponent<MyWayPoint>();
    for (float z : {20.f, -20.f}) {
        GameObject& point = GameObject::create("point");
        point.transform().setPosition({0.f, 0.f, z});
        mover.points.push_back(&point.transform());
    }
    mover.speed = 10.f;
    mover.direction = Vector3::forward();
    mover.miniDistance = 1.f;
    engine.endConstruction();

    std::vector<int> visited;
    // At 60 frames a second this is 20 s, enough for arrivals near 2, 6, 10, 14 and 18 s.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine.runFrames(1);
        // Records an index once per change, so the list holds the order of targets and not one
        // entry per frame.
        if (visited.empty() || visited.back() != mover.index) visited.push_back(mover.index);
    }
    // 2 s to the first point, then 4 s a leg between the two.
    ASSERT_GE(visited.size(), 4u);
    for (size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(visited[i], int(i % 2)) << i;
    EXPECT_LT(std::fabs(mover.transform().position().x), 0.01f);
}

TEST(MyWayPoint, AnIndexOutsideThePointsOnlyKeepsMoving) {
    Engine engine;
    engine.openEmptyScene();
    engine.beginConstruction();
    auto& mover = GameObject::create("target").addComponent<MyWayPoint>();
    mover.points.push_back(&GameObject::create("point").transform());
    mover.index = 3;
    mover.speed = 10.f;
    mover.direction = Vector3::forward();
    engine.endConstruction();
    engine.runGameSeconds(1.f);
    // With one point the valid index is 0, so 3 must be neither used nor corrected. At 10 units a
    // second the object is near z = 10 after 1 s; the tolerance of 0.2 covers about one frame.
    EXPECT_EQ(mover.index, 3);
    EXPECT_NEAR(mover.transform().position().z, 10.f, 0.2f);
}

} // namespace
