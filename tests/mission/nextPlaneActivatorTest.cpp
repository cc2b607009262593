/*
 * Checks that nextPlaneActivator reveals its models one at a time, a second after each cue. A cue
 * is either a direct call to activate or an object with whenDisableOnNext being switched off. The
 * first activator to wake stays the shared instance.
 */
#include "mission/nextPlaneActivator.h"

#include "actors/whenDisableOnNext.h"

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(NextPlaneActivator, EachCueShowsTheNextModelASecondLater) {
    Engine engine;
    engine.openEmptyScene("Garage");
    engine.beginConstruction();
    auto& activator = GameObject::create("planes").addComponent<nextPlaneActivator>();
    for (int i = 0; i < 3; ++i) {
        auto& plane = GameObject::create("plane" + std::to_string(i));
        plane.setActive(i == 0);
        activator.planes.emplace_back(&plane);
    }
    engine.endConstruction();
    auto& later = GameObject::create("copy").addComponent<nextPlaneActivator>();
    EXPECT_EQ(nextPlaneActivator::instance, &activator);
    EXPECT_NE(nextPlaneActivator::instance, &later);

    // The index moves from 0 to 1 at once, but plane 1 appears only after a second: hidden at 0.9
    // s, shown at 1.05 s.
    activator.activate();
    engine.runGameSeconds(0.9f);
    EXPECT_FALSE(activator.planes[1]->activeSelf());
    engine.runGameSeconds(0.15f);
    EXPECT_TRUE(activator.planes[1]->activeSelf());
    EXPECT_TRUE(activator.planes[0]->activeSelf()) << "earlier models stay as they are";

    // A cue past the end schedules nothing, and the pending one then finds no model.
    activator.activate();
    // The first cue moves the index to 2 and schedules a reveal, and this one moves it to 3. The
    // reveal reads the index when it fires, so it looks for plane 3 of three and plane 2 stays
    // hidden.
    activator.activate();
    EXPECT_EQ(activator.index, 3);
    engine.runGameSeconds(1.1f);
    EXPECT_FALSE(activator.planes[2]->activeSelf());
    EXPECT_FALSE(activator.isInvoking());
}

TEST(NextPlaneActivator, ACueObjectGoingRevealsTheNextModel) {
    Engine engine;
    engine.openEmptyScene("level");
    engine.beginConstruction();
    auto& activator = GameObject::create("planes").addComponent<nextPlaneActivator>();
    for (int i = 0; i < 2; ++i) {
        auto& plane = GameObject::create("plane" + std::to_string(i));
        // All models start hidden, so plane 1 can become visible only through the cue.
        plane.setActive(false);
        activator.planes.emplace_back(&plane);
    }
    auto& cue = GameObject::create("cue");
    cue.addComponent<whenDisableOnNext>();
    engine.endConstruction();
    engine.runFrames(1);

    cue.setActive(false);
    engine.runGameSeconds(1.1f);
    EXPECT_TRUE(activator.planes[1]->activeSelf());
}

} // namespace
