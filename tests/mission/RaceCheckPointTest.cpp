/*
 * Checks the race between the player and one opponent over a course of gates: passing in order,
 * hints for a skipped gate, and who wins at the finish. The two pick counts are static and shared
 * by the gates, and building a course sets them back to zero. Tests call the trigger handlers
 * directly, so the order of calls is the order of the race.
 */
#include "MissionSceneFixture.h"
#include "mission/RaceCheckPoint.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/MapMarker.h"

using namespace engine;

namespace {

// A course of gates numbered from -1, sharing one material.
class RaceCheckPointTest : public MissionSceneFixture {
protected:
    void buildCourse(int gateCount) {
        engine.beginConstruction();
        auto shared = std::make_shared<Material>();
        for (int i = 0; i < gateCount; ++i) {
            RaceCheckPoint& gate = GameObject::create("gate" + std::to_string(i)).addComponent<RaceCheckPoint>();
            gate.gameObject().addComponent<MapMarker>();
            // Gate i has index i - 1 and can be passed once i gates have been. At count 0 gate 0,
            // with index -1, lets the player through and gate 1, with index 0, does not.
            gate.myCheckPointIndex = i - 1;
            gate.maxRacePoint = gateCount;
            gate.playerTag = "Player";
            gate.enemyTag = "Enemy";
            gate.changeColor = Color::green();
            gate.indication = &GameObject::create("hint");
            gate.indication->setActive(false);
            gate.myCubeCollider = &GameObject::create("body");
            // One material for the whole course lets a test see that colouring a passed gate
            // leaves the others white.
            gate.myCubeCollider->addComponent<MeshRenderer>().material = shared;
            gates.push_back(&gate);
        }
        engine.endConstruction();
        engine.runFrames(1);
        opponent = &visitor("Enemy");
    }

    void opponentEntries(int count) {
        // Wraps around the course, so on five gates a sixth entry goes to gate 0 again. The
        // opponent's repeated entry still counts, unlike the player's.
        for (int i = 0; i < count; ++i) gates[size_t(i) % gates.size()]->onTriggerEnter(*opponent);
    }
    void playerPassesAll() {
        for (RaceCheckPoint* gate : gates) gate->onTriggerEnter(*planeCollider);
    }
    bool failedWithoutRevive() const {
        // A lost race skips the revive offer: the failed menu is up, the revive panel is not, and
        // the revive switch has been turned off.
        return shown(game->levelFailedMenu) && !shown(game->RevivePanel) && !game->IsWithReviveSystem;
    }
    Color bodyColor(int gate) const { return gates[size_t(gate)]->myCubeCollider->getComponent<MeshRenderer>()->material->color; }

    std::vector<RaceCheckPoint*> gates;
    Collider* opponent = nullptr;
};

TEST_F(RaceCheckPointTest, SharedCountsStartUnsetAndEveryGateZeroesThem) {
    // The value -1 is there until a course is first built in the process, so this test has to run
    // before the others in this suite.
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, -1);
    EXPECT_EQ(RaceCheckPoint::enemyPickPoint, -1);
    buildCourse(3);
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, 0);
    EXPECT_EQ(RaceCheckPoint::enemyPickPoint, 0);
}

TEST_F(RaceCheckPointTest, GateFlownOutOfOrderShowsItsHintAndCountsNothing) {
    buildCourse(3);
    gates[1]->onTriggerEnter(*planeCollider);
    EXPECT_TRUE(gates[1]->indication->activeSelf());
    EXPECT_FALSE(gates[1]->playerHits);
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, 0);

    gates[0]->onTriggerEnter(*planeCollider);
    gates[1]->onTriggerEnter(*planeCollider);
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, 2);
    EXPECT_EQ(gates[1]->playerValue, 2);
    EXPECT_TRUE(gates[1]->playerHits);
    EXPECT_TRUE(checkSound->isPlaying());
    EXPECT_FALSE(gates[1]->getComponent<MapMarker>()->isShown());
    EXPECT_TRUE(gates[2]->getComponent<MapMarker>()->isShown());
    EXPECT_EQ(bodyColor(1), Color::green());
    EXPECT_EQ(bodyColor(2), Color::white());

    // A passed gate is latched: flying through it again changes nothing.
    gates[1]->onTriggerEnter(*planeCollider);
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, 2);
    EXPECT_EQ(counter->remainingObjective, 0);
}

TEST_F(RaceCheckPointTest, FinishingDecidesAgainstTheOpponentsGateEntries) {
    // With five gates, 4 opponent entries are fewer than the player's 5 and give an objective. A
    // tie at 5 fails the level, and at 6 neither happens.
    const struct {
        int opponentEntries;
        int objectives;
        bool failed;
    } cases[] = {{4, 1, false}, {5, 0, true}, {6, 0, false}};
    for (const auto& c : cases) {
        // Opens a new scene for each case, so that the objective count and menus start afresh. The
        // gate list must be emptied too, as it points into the previous scene.
        SetUp();
        gates.clear();
        buildCourse(5);
        opponentEntries(c.opponentEntries);
        playerPassesAll();
        EXPECT_EQ(RaceCheckPoint::enemyPickPoint, c.opponentEntries) << c.opponentEntries;
        EXPECT_EQ(counter->remainingObjective, c.objectives) << c.opponentEntries;
        EXPECT_EQ(failedWithoutRevive(), c.failed) << c.opponentEntries;
    }
}

TEST_F(RaceCheckPointTest, AfterTheFinishEveryEntryDecidesAgainUntilTheOpponentCatchesUp) {
    buildCourse(3);
    playerPassesAll();
    EXPECT_EQ(counter->remainingObjective, 1);
    // The player stands at 3. Opponent entries 1 and 2 are still behind and each adds an
    // objective, taking the count from 1 to 3; the third entry ties and fails the level.
    opponentEntries(2);
    EXPECT_EQ(counter->remainingObjective, 3);
    EXPECT_FALSE(failedWithoutRevive());
    opponentEntries(1);
    EXPECT_EQ(counter->remainingObjective, 3);
    EXPECT_TRUE(failedWithoutRevive());
}

} // namespace
