/*
 * Checks when a landing zone counts the player's aircraft as landed: gear down, speed within the
 * limit, and only once. The tests set the aircraft's velocity and call the zone's trigger handler
 * themselves, then read the objective counter and the zone's ok flag.
 */
#include "MissionSceneFixture.h"
#include "mission/landingCollider.h"
#include "platform/flight/LandingGear.h"

using namespace engine;

namespace {

class landingColliderTest : public MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        gear = &plane->addComponent<LandingGear>();
        // A kinematic body has no velocity of its own to roll in with.
        plane->getComponent<Rigidbody>()->setKinematic(false);
        zone = &GameObject::create("landing").addComponent<landingCollider>();
        zone->rv = 5.f;
        counter->maxObjective = 1;
    }
    void rollIn(Vector3 velocity) {
        plane->getComponent<Rigidbody>()->setVelocity(velocity);
        // Calling the handler directly makes each call one step of contact, with no physics step
        // to alter the velocity first.
        zone->onTriggerStay(*planeCollider);
    }
    LandingGear* gear = nullptr;
    landingCollider* zone = nullptr;
};

TEST_F(landingColliderTest, GearUpNeverCountsHoweverSlow) {
    gear->raise();
    for (float speed : {0.f, 5.f}) rollIn({0.f, 0.f, speed});
    EXPECT_EQ(counter->remainingObjective, 0);
    EXPECT_FALSE(zone->ok);
}

TEST_F(landingColliderTest, GearDownAtExactlyTheLimitCountsOnceAndStayingCountsNothingMore) {
    gear->lower();
    rollIn({0.f, 0.f, 5.01f});
    EXPECT_EQ(counter->remainingObjective, 0);
    // The speed is the length of the whole vector: 3 and 4 give exactly 5, which still counts,
    // while 5.01 did not.
    rollIn({3.f, 0.f, 4.f});
    EXPECT_EQ(counter->remainingObjective, 1);
    EXPECT_TRUE(zone->ok);
    for (int step = 0; step < 5; ++step) rollIn({});
    EXPECT_EQ(counter->remainingObjective, 1);
}

TEST_F(landingColliderTest, OnlyThePlayersGearCounts) {
    // The enemy stands still with its gear down, so speed and gear cannot be why it is refused.
    Collider& other = visitor("Enemy");
    other.gameObject().addComponent<LandingGear>().lower();
    other.gameObject().addComponent<Rigidbody>();
    zone->onTriggerStay(other);
    // This visitor has the player's tag but is given no landing gear here.
    zone->onTriggerStay(visitor("Player"));
    EXPECT_EQ(counter->remainingObjective, 0);
}

} // namespace
