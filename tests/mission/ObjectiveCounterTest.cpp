/*
 * Checks how objectives are counted and how a completed level is timed, first on the counter alone
 * and then through a chain of checkpoints that feed it. Some tests call the trigger handlers
 * directly to check single steps, and the last one flies the aircraft through the gates so that
 * physics raises the triggers.
 */
#include "MissionSceneFixture.h"
#include "mission/checkPoint.h"

using namespace engine;

namespace {

class ObjectiveCounterTest : public MissionSceneFixture {
protected:
    // True while the counter's delayed completion is still waiting to run.
    bool completing() const { return counter->isInvoking(&HOW_MANY_OBJECT_HERE::levelComplete); }
};

TEST_F(ObjectiveCounterTest, LastObjectiveShowsTheEndCameraAfterOneSecondAndCompletesAfterThree) {
    counter->checkObjectiveStatus();
    counter->checkObjectiveStatus();
    EXPECT_FALSE(completing());
    counter->checkObjectiveStatus();
    EXPECT_TRUE(completing());
    EXPECT_FALSE(plane->getComponent<Rigidbody>()->isKinematic());

    // The runs add up to 0.95, 1.05, 2.95 and 3.05 s, one just before and one just after each of
    // the two moments, at 1 s and 3 s.
    engine.runGameSeconds(0.95f);
    EXPECT_FALSE(endCamera->activeSelf());
    engine.runGameSeconds(0.1f);
    EXPECT_TRUE(endCamera->activeSelf());
    engine.runGameSeconds(1.9f);
    EXPECT_FALSE(shown(game->levelCompleteMenu));
    engine.runGameSeconds(0.1f);
    EXPECT_TRUE(shown(game->levelCompleteMenu));

    // The count goes up despite its name. A fourth call still adds one, but 4 no longer matches
    // the maximum of 3, so no second completion is scheduled.
    counter->checkObjectiveStatus();
    EXPECT_EQ(counter->remainingObjective, 4);
    EXPECT_FALSE(completing());
}

TEST_F(ObjectiveCounterTest, ALaterCounterDoesNotTakeOverTheLevel) {
    GameObject::create("second").addComponent<HOW_MANY_OBJECT_HERE>();
    // The counter made in SetUp has registered itself first and keeps the static instance.
    EXPECT_EQ(HOW_MANY_OBJECT_HERE::instance.get(), counter);
}

// Three checkpoint triggers in a chain 10 m apart along +z, the third the last.
class CheckPointTest : public MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            GameObject& gate = GameObject::create("check" + std::to_string(i));
            // The gates stand at z = 10, 20 and 30, in front of the aircraft at the origin.
            gate.transform().setPosition({0.f, 0.f, 10.f * float(i + 1)});
            gate.addComponent<BoxCollider>().setSize({10.f, 10.f, 1.f});
            gate.getComponent<BoxCollider>()->setTrigger(true);
            checkPoint& point = gate.addComponent<checkPoint>();
            point.playerTag = "Player";
            point.IsLastCheckPoint = i == 2;
            // Gates after the first start inactive, and the gate before each one holds the link
            // that opens it. The link is set before push_back, while points.back() is still the
            // previous gate.
            if (i > 0) {
                point.gameObject().setActive(false);
                points.back()->nextActiveObject = &point.gameObject();
            }
            points.push_back(&point);
        }
    }
    std::vector<checkPoint*> points;
};

TEST_F(CheckPointTest, OnlyThePlayerPassesACheckpointWhichOpensTheNextAndCounts) {
    points[0]->onTriggerEnter(visitor("Enemy"));
    EXPECT_EQ(counter->remainingObjective, 0);
    EXPECT_FALSE(points[1]->gameObject().activeSelf());
    EXPECT_FALSE(checkSound->isPlaying());

    points[0]->onTriggerEnter(*planeCollider);
    EXPECT_EQ(counter->remainingObjective, 1);
    EXPECT_FALSE(points[0]->gameObject().activeSelf());
    EXPECT_TRUE(points[1]->gameObject().activeSelf());
    EXPECT_TRUE(checkSound->isPlaying());
}

TEST_F(CheckPointTest, LastCheckpointStaysAndSchedulesItsOwnCompletionBesideTheCounters) {
    // Chain order matters here, as each pass opens the next gate before its own handler is called.
    for (checkPoint* point : points) point->onTriggerEnter(*planeCollider);
    EXPECT_EQ(counter->remainingObjective, 3);
    EXPECT_TRUE(points[2]->gameObject().activeSelf());
    EXPECT_TRUE(points[2]->isInvoking(&checkPoint::levelComplete));
    EXPECT_TRUE(counter->isInvoking(&HOW_MANY_OBJECT_HERE::levelComplete));

    // Two separate completions are pending. The counter's runs at 3 s and the last checkpoint's
    // own between 3.05 and 4.05 s, so the first must not cancel the second.
    engine.runGameSeconds(3.05f);
    EXPECT_FALSE(counter->isInvoking(&HOW_MANY_OBJECT_HERE::levelComplete));
    EXPECT_TRUE(points[2]->isInvoking(&checkPoint::levelComplete));
    engine.runGameSeconds(1.f);
    EXPECT_FALSE(points[2]->isInvoking(&checkPoint::levelComplete));
}

TEST_F(CheckPointTest, FlyingTheChainPassesEveryCheckpointAndCompletesTheLevel) {
    Rigidbody& body = *plane->getComponent<Rigidbody>();
    body.setKinematic(false);
    // With gravity the aircraft would drop out of the gates, which reach 5 m above and below their
    // centres, before the third one.
    body.setUseGravity(false);
    body.setVelocity({0.f, 0.f, 10.f});
    // At 10 m/s the third gate is reached at about 3 s. Completion follows 3 s later, at about 6
    // s, inside the 6.5 s run in total.
    engine.runGameSeconds(3.5f);
    EXPECT_EQ(counter->remainingObjective, 3);
    EXPECT_FALSE(points[0]->gameObject().activeSelf());
    EXPECT_FALSE(points[1]->gameObject().activeSelf());
    EXPECT_TRUE(points[2]->gameObject().activeSelf());
    engine.runGameSeconds(3.f);
    EXPECT_TRUE(shown(game->levelCompleteMenu));
}

} // namespace
