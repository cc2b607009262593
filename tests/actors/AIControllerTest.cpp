/*
 * Puts an AIController on a bare aircraft, steps it frame by frame and checks how it moves between
 * patrol, attack, break-off and idle, where it aims and how often it fires. Locking on is a matter
 * of chance, so many tests skip it: brain() builds the aircraft, a frame passes, attack() writes
 * the attacking state straight in, and the next frames show what the controller makes of it.
 * brain() also sizes the shot counters that totalShots() reads, so it has to come first. The last
 * test joins the real parts instead: lock, flight, gun and bullet.
 */
#include "../platform/combat/CombatScene.h"

#include "actors/AIController.h"
#include "actors/FlightSystem.h"
#include "platform/combat/BattleCenter.h"

using namespace engine;

namespace {
class AIControllerTest : public CombatScene {
protected:
    // An AI aircraft at the origin facing +Z with two counting launchers. Its flight model is
    // off unless asked, so distances stay put while the brain is tested.
    AIController& brain(std::vector<std::string> tags = {"Player"}, bool flying = false) {
        GameObject& plane = aircraft("ai");
        // Sized before the launchers are made, because they count into these very elements.
        // Growing the vector later could move the elements and leave the launchers writing to
        // freed memory.
        shots.assign(2, 0);
        auto& controller = plane.addComponent<WeaponController>();
        controller.ai = true;
        for (int& count : shots) {
            auto& launcher = plane.addComponent<WeaponLauncher>();
            launcher.projectile = countingShot(count);
            // With no wait between shots and no ammunition to run out, the count shows how often
            // the controller pulls the trigger and nothing else.
            launcher.fireRate = 0.f;
            launcher.infinityAmmo = true;
        }
        // Added even when it is not to fly, because the controller still writes its speed and aim
        // point here and the tests read them back.
        plane.addComponent<FlightSystem>().AI = flying;
        auto& ai = plane.addComponent<AIController>();
        ai.TargetTag = std::move(tags);
        return ai;
    }
    GameObject& mark(const std::string& name, Vector3 at, const std::string& tag = "Player") {
        auto& object = GameObject::create(name);
        object.tag = tag;
        object.transform().setPosition(at);
        return object;
    }
    // Attacking target with the break-off clock starting now.
    void attack(AIController& ai, GameObject& target, bool attacking = false) {
        ai.Target = &target;
        ai.AIstate = AIState::Attacking;
        // The patience of an attack is measured from this time. Left at an older value, the attack
        // could be given up at once.
        ai.timestatetemp = Time::time();
        ai.attacking = attacking;
    }
    int totalShots() const { return shots[0] + shots[1]; }

    std::vector<int> shots;
};
} // namespace

// Per frame and object: 19 in 100. Over 4000 frames the mean is 760 with a spread of 25.
TEST_F(AIControllerTest, LocksOnNineteenTimesInAHundredAndTheFirstTagWins) {
    AIController& ai = brain({"First", "Second"});
    GameObject& first = mark("first", {0.f, 0.f, 5000.f}, "First");
    mark("second", {0.f, 0.f, -5000.f}, "Second");
    frames(1);
    int onFirst = 0, onSecond = 0;
    for (int i = 0; i < 4000; ++i) {
        frames(1);
        if (!ai.Target) continue;
        (ai.Target == &first ? onFirst : onSecond) += 1;
        EXPECT_EQ(ai.AIstate, AIState::Attacking);
        // Undoing the lock makes the next frame a fresh draw. A target that was kept would be
        // counted again without one.
        ai.Target = nullptr;
        ai.AIstate = AIState::Patrol;
    }
    // Both tolerances are about five spreads wide: 5 x 25 = 125 here, and 5 x 23 = 115 for the
    // second tag.
    EXPECT_NEAR(onFirst, 760, 125);
    // The second is only reached when the first failed its draw: 0.81 x 0.19.
    EXPECT_NEAR(onSecond, 616, 115);
    EXPECT_TRUE(ai.flight->FollowTarget);
}

TEST_F(AIControllerTest, NoLockBeforeTimeToLockOrBeyondTheLockDistance) {
    AIController& ai = brain();
    ai.TimeToLock = 2.f;
    ai.DistanceLock = 1000.f;
    // At 1500 this one lies beyond the lock distance of 1000, so it must be passed over although
    // its tag matches.
    mark("far", {0.f, 0.f, 1500.f});
    GameObject& near = mark("near", {0.f, 0.f, 900.f});
    seconds(1.9f);
    EXPECT_FALSE(ai.Target);
    // Now 2.9 seconds in, past the 2 second wait. A lock is still a draw per frame, so the test
    // leaves time for many of them.
    seconds(1.f);
    EXPECT_EQ(ai.Target, &near);
}

// 81 in 100 over 2000 frames: mean 1620, spread 18.
TEST_F(AIControllerTest, FiresEightyOneFramesInAHundredInRangeAndAhead) {
    AIController& ai = brain();
    GameObject& target = mark("target", {0.f, 10.f, 250.f});
    frames(1);
    attack(ai, target);
    // Picks the second launcher, so shots[0] has to stay at zero while shots[1] takes the whole
    // count.
    ai.WeaponSelected = 1;
    // Same size as before, so the elements stay where the launchers count.
    shots.assign(2, 0);
    frames(2000);
    EXPECT_EQ(shots[0], 0);
    // The tolerance is five spreads of 18. A break-off during the run would also show here, as
    // missing shots.
    EXPECT_NEAR(shots[1], 1620, 90);
    EXPECT_EQ(ai.AIstate, AIState::Attacking);
    EXPECT_TRUE(ai.attacking);
}

TEST_F(AIControllerTest, ATargetOutOfRangeMakesItSpeedUpWithoutFiring) {
    AIController& ai = brain();
    // 400 is out of firing range, where 250 in the test before was within it. As the flight model
    // is off, ten frames cannot close the gap.
    GameObject& target = mark("target", {0.f, 0.f, 400.f});
    frames(1);
    attack(ai, target);
    frames(10);
    EXPECT_EQ(totalShots(), 0);
    EXPECT_EQ(ai.AIstate, AIState::Attacking);
    EXPECT_GT(ai.flight->MoveSpeed, 50.f);
    EXPECT_TRUE(ai.flight->PositionTarget == target.transform().position());
}

TEST_F(AIControllerTest, TooCloseAheadItBreaksOffInTheSameFrame) {
    AIController& ai = brain();
    GameObject& target = mark("target", {0.f, 0.f, 90.f});
    frames(1);
    attack(ai, target);
    frames(1);
    EXPECT_EQ(ai.AIstate, AIState::TurnPosition);
    EXPECT_FALSE(ai.attacking);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(ai.directionTurn[axis]), 1.f);
}

TEST_F(AIControllerTest, AnUnreachableTargetIsGivenUpAfterSevenSecondsOrFiveOnceItWasInPosition) {
    struct Case { bool attacking; float patience; };
    for (Case c : {Case{false, 7.f}, Case{true, 5.f}}) {
        // Clears away the aircraft and target of the previous case, which would otherwise still be
        // in the scene.
        engine.openEmptyScene();
        AIController& ai = brain();
        // Near enough at 200 but behind the nose, so the aircraft never gets into position and its
        // patience runs out.
        GameObject& behind = mark("behind", {0.f, 0.f, -200.f});
        frames(1);
        attack(ai, behind, c.attacking);
        // The two waits bracket the limit: still attacking at 6.9 seconds and broken off by 7.1,
        // or 4.9 and 5.1 once it had been in position.
        seconds(c.patience - 0.1f);
        EXPECT_EQ(ai.AIstate, AIState::Attacking) << c.patience;
        EXPECT_EQ(totalShots(), 0);
        seconds(0.2f);
        EXPECT_EQ(ai.AIstate, AIState::TurnPosition) << c.patience;
    }
}

TEST_F(AIControllerTest, ABreakOffClimbsAwayForSevenSecondsThenAttacksAgain) {
    AIController& ai = brain();
    GameObject& target = mark("target", {0.f, 0.f, 90.f});
    frames(1);
    attack(ai, target);
    frames(1);
    ASSERT_EQ(ai.AIstate, AIState::TurnPosition);
    // Moved away so that the renewed attack can last. At 90 it would break off again in the same
    // frame and the final check would see TurnPosition.
    target.transform().setPosition({0.f, 0.f, 400.f});
    float height = ai.flight->PositionTarget.y;
    frames(1);
    // The aim point rises by 25 in a single frame of the break-off, which is what makes the
    // aircraft climb.
    EXPECT_FLOAT_EQ(ai.flight->PositionTarget.y, height + 25.f);
    seconds(6.8f);
    EXPECT_EQ(ai.AIstate, AIState::TurnPosition);
    seconds(0.3f);
    EXPECT_EQ(ai.AIstate, AIState::Attacking);
}

TEST_F(AIControllerTest, ARemovedTargetSendsItBackToPatrolButAShotDownOneStays) {
    AIController& ai = brain();
    GameObject& wreck = mark("wreck", {0.f, 0.f, 400.f});
    frames(1);
    attack(ai, wreck);
    // A shot-down object is switched off but still exists, so the reference to it holds and the
    // attack goes on.
    wreck.setActive(false);
    frames(5);
    EXPECT_EQ(ai.Target, &wreck);
    EXPECT_EQ(ai.AIstate, AIState::Attacking);
    destroy(wreck);
    // Nothing else carries the Player tag, so no new lock can hide the return to patrol.
    frames(2);
    EXPECT_FALSE(ai.Target);
    EXPECT_EQ(ai.AIstate, AIState::Patrol);
}

TEST_F(AIControllerTest, StrayingOutOfTheBattleAreaReturnsItToTheCentreThenItPatrolsAgain) {
    AIController& ai = brain();
    ai.FlyDistance = 1000.f;
    GameObject& target = mark("target", {0.f, 0.f, 1500.f});
    auto& centre = GameObject::create("centre").addComponent<BattleCenter>();
    centre.transform().setPosition({0.f, 0.f, 1500.f});
    frames(1);
    attack(ai, target);
    // 1100 from the centre, outside the 1000 it may stray.
    ai.transform().setPosition({0.f, 0.f, 400.f});
    frames(1);
    EXPECT_EQ(ai.AIstate, AIState::Idle);
    EXPECT_FALSE(ai.Target);
    EXPECT_TRUE(ai.flight->PositionTarget == centre.transform().position());
    // 900 from the centre, back inside the limit.
    ai.transform().setPosition({0.f, 0.f, 600.f});
    frames(1);
    EXPECT_EQ(ai.AIstate, AIState::Patrol);
}

TEST_F(AIControllerTest, TheFixedFloorKeepsTheAimPointAtTheBattleCentresHeight) {
    struct Case { bool marker; bool fixedFloor; float expectedY; Vector3 expectedCentre; };
    // With a marker and a fixed floor the aim height goes from 20 to the marker's 100. Without the
    // fixed floor it stays at 20, though the centre is still taken from the marker. Without a
    // marker the controller keeps its own centre.
    for (Case c : {Case{true, true, 100.f, {0.f, 100.f, 0.f}}, Case{true, false, 20.f, {0.f, 100.f, 0.f}},
                   Case{false, false, 20.f, {5.f, 5.f, 5.f}}}) {
        engine.openEmptyScene();
        if (c.marker) {
            auto& centre = GameObject::create("centre").addComponent<BattleCenter>();
            centre.transform().setPosition({0.f, 100.f, 0.f});
            centre.fixedFloor = c.fixedFloor;
        }
        AIController& ai = brain();
        ai.BattlePosition = {5.f, 5.f, 5.f};
        frames(1);
        ai.AIstate = AIState::Idle;
        ai.flight->PositionTarget = {0.f, 20.f, 0.f};
        frames(1);
        EXPECT_FLOAT_EQ(ai.flight->PositionTarget.y, c.expectedY);
        EXPECT_TRUE(ai.BattlePosition == c.expectedCentre);
    }
}

TEST_F(AIControllerTest, AFlyingAircraftLocksChasesAndHitsItsTarget) {
    // Built by hand rather than by brain(), because this test needs real bullets and a flight
    // model that is left running.
    GameObject& plane = aircraft("ai");
    auto& gun = plane.addComponent<WeaponLauncher>();
    gun.projectile = shotOf<Bullet>(10);
    gun.fireRate = 0.1f;
    plane.addComponent<WeaponController>().ai = true;
    plane.addComponent<FlightSystem>();
    plane.addComponent<AIController>().TargetTag = {"Player"};
    DamageLog& player = target("player", {0.f, 0.f, 280.f}, "Player", {10.f, 10.f, 10.f});
    seconds(3.f);
    ASSERT_FALSE(player.hits.empty());
    // The hit has to name the aircraft and not the bullet, since kills are credited by owner.
    EXPECT_EQ(player.hits[0].Owner, &plane);
    EXPECT_EQ(player.hits[0].Damage, 10);
}
