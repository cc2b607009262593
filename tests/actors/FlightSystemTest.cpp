/*
 * Checks the autopilot of FlightSystem through the velocity, rotation and MoveSpeed it leaves
 * after a set number of frames. The plane() helper builds an aircraft without gravity and runs one
 * frame, so that the first frame a test runs is the first step of the autopilot. The tests then go
 * from single steps with exact numbers to a ten-second flight and to the arithmetic of SpeedUp.
 */
#include "../platform/combat/CombatScene.h"

#include "actors/FlightSystem.h"

using namespace engine;

namespace {
class FlightSystemTest : public CombatScene {
protected:
    // Without a body the aircraft has no Rigidbody at all, which is the case
    // WithoutABodyNothingMoves needs.
    FlightSystem& plane(Vector3 at = {}, float heading = 0.f, bool withBody = true) {
        auto& object = GameObject::create("ai");
        object.transform().setPositionAndRotation(at, Quaternion::euler(0.f, heading, 0.f));
        // With gravity off, a velocity that differs from the one a test set comes from the
        // autopilot and not from falling.
        if (withBody) object.addComponent<Rigidbody>().setUseGravity(false);
        auto& flight = object.addComponent<FlightSystem>();
        frames(1);  // started, not yet stepped
        return flight;
    }
    static Rigidbody& body(FlightSystem& f) { return *f.getComponent<Rigidbody>(); }
};
} // namespace

TEST_F(FlightSystemTest, OneStepOfTheAutopilot) {
    struct Case {
        const char* name;
        bool ai, autoPilot, follow, directVelocity;
        Vector3 expectedVelocity;
        float expectedMoveSpeed;
    };
    // Used as a velocity, not a place. Its three different components make it plain whether a step
    // kept, cleared or replaced the old value.
    const Vector3 start{1.f, 2.f, 3.f};
    // 60 = Speed 50 + MoveSpeed 10 before it relaxes 2 % of the way to Speed (10.8).
    for (const Case& c : {
             Case{"AI off leaves the body alone", false, true, true, true, start, 10.f},
             Case{"autopilot off holds the body still", true, false, false, true, {}, 10.8f},
             Case{"straight on along the nose", true, true, false, true, {0.f, 0.f, 60.f}, 10.8f},
             Case{"without direct velocity the body keeps its own", true, true, false, false, start, 10.8f},
         }) {
        engine.openEmptyScene();
        FlightSystem& flight = plane();
        flight.AI = c.ai;
        flight.AutoPilot = c.autoPilot;
        flight.FollowTarget = c.follow;
        flight.DirectVelocity = c.directVelocity;
        // The target lies far off to the side. The rotation check below therefore shows that it is
        // ignored while FollowTarget or AI is off.
        flight.PositionTarget = {500.f, 0.f, 0.f};
        body(flight).setVelocity(start);
        frames(1);
        EXPECT_TRUE(body(flight).velocity() == c.expectedVelocity) << c.name;
        // One step closes 0.02 of the gap to Speed: 10 + 0.02 x (50 - 10) = 10.8. This happens in
        // each case with AI on, even with the autopilot off.
        EXPECT_NEAR(flight.MoveSpeed, c.expectedMoveSpeed, 1e-4f) << c.name;
        EXPECT_TRUE(body(flight).rotation() == Quaternion::identity()) << c.name;
    }
}

TEST_F(FlightSystemTest, WithoutABodyNothingMoves) {
    FlightSystem& flight = plane({5.f, 5.f, 5.f}, 0.f, false);
    flight.AutoPilot = flight.FollowTarget = true;
    flight.PositionTarget = {100.f, 0.f, 0.f};
    frames(5);
    EXPECT_TRUE(flight.transform().position() == Vector3(5.f, 5.f, 5.f));
    // MoveSpeed would be above 10 after five frames if the step ran at all, so without a body even
    // the speed must not relax.
    EXPECT_FLOAT_EQ(flight.MoveSpeed, 10.f);
}

TEST_F(FlightSystemTest, TheAimPointSweepsFromTheOriginAndTheAircraftTurnsAfterIt) {
    FlightSystem& flight = plane({0.f, 100.f, -400.f});
    flight.AutoPilot = flight.FollowTarget = true;
    flight.PositionTarget = {5000.f, 100.f, 0.f};
    frames(1);
    // 20 % of the gap per step, from the world origin rather than from the aircraft.
    EXPECT_NEAR(flight.positionTarget.x, 1000.f, 1e-2f);
    // The height sweeps up from 0 as well: 0.2 x 100 = 20, although aircraft and target are both
    // at 100.
    EXPECT_NEAR(flight.positionTarget.y, 20.f, 1e-3f);
    seconds(10.f);
    // PositionTarget is the goal set by the test; positionTarget, with a small p, is the aim point
    // that moves towards it.
    Vector3 toAim = (flight.PositionTarget - flight.transform().position()).normalized();
    EXPECT_GT(Vector3::dot(flight.transform().forward(), toAim), 0.99f);
    EXPECT_NEAR(flight.transform().position().y, 100.f, 10.f);
    // MoveSpeed has relaxed from 10 to about Speed by now, so the sum is 50 + 50 = 100.
    EXPECT_NEAR(body(flight).velocity().magnitude(), 100.f, 0.5f) << "cruise settles at Speed + Speed";
}

TEST_F(FlightSystemTest, SpeedUpsPushTowardTheTopSpeedAndCompound) {
    struct Case { const char* name; std::vector<float> deltas; float expected; };
    // -2 stands for SpeedUp() with no argument; the frame lasts 0.02 s.
    for (const Case& c : {Case{"negative delta", {-1.f}, 10.f}, Case{"zero delta", {0.f}, 10.f},
                          Case{"one speed-up", {-2.f}, 20.f}, Case{"two in a frame", {-2.f, -2.f}, 28.f},
                          Case{"delta 2", {2.f}, 30.f}}) {
        engine.openEmptyScene();
        FlightSystem& flight = plane();
        // No frame runs between the calls and the check. The expected values close a fifth of the
        // gap to 60 per call: 10 + 0.2 x 50 = 20, then 20 + 0.2 x 40 = 28. A delta of 2 doubles
        // the share: 10 + 0.4 x 50 = 30. Zero and negative deltas change nothing.
        for (float d : c.deltas) d == -2.f ? flight.SpeedUp() : flight.SpeedUp(d);
        EXPECT_NEAR(flight.MoveSpeed, c.expected, 1e-4f) << c.name;
    }
}
