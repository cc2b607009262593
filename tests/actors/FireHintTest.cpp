/*
 * Checks the hint that stops a new player's aircraft in mid-air when its gun first locks a
 * suitable target, and lets it fly on afterwards. The fixture builds the aircraft, gun, hint and
 * hands, and each test adds a balloon. The gun locks it, the hint makes the body kinematic, turns
 * the nose to the target and shows the fire hand. The balloon's death or the final objective then
 * ends the hold. Tests of the release must first see holding() true, or there would be nothing to
 * release.
 */
#include "ActorScene.h"

#include "actors/DamageManager.h"
#include "actors/DestroyOnDeath.h"
#include "actors/FireHint.h"
#include "actors/PlayerManager.h"
#include "actors/whenTruckDisable.h"
#include "game/StoredKeys.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/TruckSwitchManager.h"
#include "mission/tutorialManager.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"

#include <string>

using namespace engine;

namespace {

constexpr float cruise = 40.f;
constexpr Vector3 start{0.f, 500.f, 0.f};

// A new player's aircraft cruising north at full throttle, its gun carrying the hint, high
// above an empty world; the scene's hand service and aircraft service are the real ones.
class FireHintTest : public ActorScene {
protected:
    FireHintTest() {
        engine.beginConstruction();
        auto& handsObject = GameObject::create("hands");
        hands = &handsObject.addComponent<tutorialManager>();
        // The list has to reach index 5, where the fire hand sits. The hands start hidden, so a
        // visible one was shown by the hint.
        for (int i = 0; i <= fireHand; ++i) {
            auto& hand = GameObject::create("hand" + std::to_string(i));
            hand.setActive(false);
            hands->tutorial.emplace_back(&hand);
        }
        auto& throttle = GameObject::create("throttle").addComponent<Slider>();
        throttle.setValue(1.f);
        plane = &GameObject::create("plane");
        plane->tag = "Player";
        plane->transform().setPosition(start);
        body = &plane->addComponent<Rigidbody>();
        plane->addComponent<BoxCollider>().setSize({2.f, 1.f, 6.f});
        flight = &plane->addComponent<AeroplaneController>();
        flight->speedSlider = throttle;
        auto& gunObject = GameObject::create("gun", &plane->transform());
        gun = &gunObject.addComponent<WeaponLauncher>();
        gun->targetTags = {"Target"};
        gun->distanceLock = 700.f;
        hint = &gunObject.addComponent<FireHint>();
        plane->addComponent<WeaponController>().weaponLists = {*gun};
        plane->addComponent<PlayerManager>();
        auto& trucks = GameObject::create("trucks").addComponent<TruckSwitchManager>();
        trucks.currentTruck = plane;
        engine.endConstruction();
        // Given after construction so that the aircraft is already moving at 40 on the first frame
        // and does not have to gather speed from a standstill.
        body->setVelocity({0.f, 0.f, cruise});
    }

    // A balloon ahead and a little to the side; releasing is what the tutorial target does.
    GameObject& target(Vector3 at, bool releasing = true) {
        auto& object = GameObject::create("balloon");
        object.tag = "Target";
        object.transform().setPosition(at);
        // One hit of 40 is enough to bring it down.
        object.addComponent<DamageManager>().HP = 40;
        object.addComponent<DestroyOnDeath>();
        // This component lets the held aircraft go when the balloon is lost. Without it the hint
        // must not hold at all, as the aircraft would have no way out of the hold by shooting.
        if (releasing) object.addComponent<whenTruckDisable>();
        return object;
    }

    bool handShown() const { return hands->tutorial[size_t(fireHand)]->activeSelf(); }

    static constexpr int fireHand = 5;
    tutorialManager* hands = nullptr;
    GameObject* plane = nullptr;
    Rigidbody* body = nullptr;
    AeroplaneController* flight = nullptr;
    WeaponLauncher* gun = nullptr;
    FireHint* hint = nullptr;
};

struct LockCase {
    const char* name;
    int tutorial;
    bool releasingTarget;
    float distance;
    // One expectation for three signs: the body is frozen, the hand is visible and the hint counts
    // as used.
    bool holds;
};

class FireHintLock : public FireHintTest, public testing::WithParamInterface<LockCase> {};

TEST_P(FireHintLock, HoldsTheAircraftOnlyAtANewPlayersLockOfATargetThatLetsItGo) {
    const LockCase& c = GetParam();
    PlayerPrefs::setInt(StoredKeys::tutorial, c.tutorial);
    // The side step of 30 hardly matters: 400 ahead is about 401 away, within the lock distance of
    // 700. The far case starts at 900 and is still some 880 away after half a second at 40.
    target(start + Vector3{30.f, 0.f, c.distance}, c.releasingTarget);
    seconds(0.5f);
    EXPECT_EQ(body->isKinematic(), c.holds);
    EXPECT_EQ(handShown(), c.holds);
    EXPECT_EQ(hint->fired(), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireHintLock,
                         testing::Values(LockCase{"NewPlayerInReach", 0, true, 400.f, true},
                                         LockCase{"GuidanceDone", 1, true, 400.f, false},
                                         LockCase{"TargetWithoutRelease", 0, false, 400.f, false},
                                         LockCase{"BeyondTheLockDistance", 0, true, 900.f, false}),
                         [](const testing::TestParamInfo<LockCase>& row) { return std::string(row.param.name); });

TEST_F(FireHintTest, TheHeldAircraftHangsStillWithItsNoseSwungOntoTheTarget) {
    GameObject& balloon = target(start + Vector3{60.f, 20.f, 300.f});
    seconds(0.2f);
    ASSERT_TRUE(hint->holding());
    const Vector3 heldAt = plane->transform().position();
    // In free flight these two seconds would carry it about 80 units. They also give the nose time
    // to swing round.
    seconds(2.f);
    EXPECT_LT(Vector3::distance(plane->transform().position(), heldAt), 0.01f);
    const Vector3 toTarget = (balloon.transform().position() - heldAt).normalized();
    // Within about 0.8 degrees of the target.
    EXPECT_GT(Vector3::dot(plane->transform().forward(), toTarget), 0.9999f);
}

// Released with no speed, the aircraft would stall and drop where it hung.
enum class Release { TargetShotDown, FinalObjective };

class FireHintRelease : public FireHintTest, public testing::WithParamInterface<Release> {};

TEST_P(FireHintRelease, TheAircraftFliesOnAlongItsNoseAtTheSpeedItWasHeldAt) {
    GameObject& balloon = target(start + Vector3{30.f, 10.f, 400.f});
    // The balloon is not marked as an objective, so shooting it down leaves this counter alone and
    // the two ways of release are tested apart.
    auto& counter = GameObject::create("counter").addComponent<HOW_MANY_OBJECT_HERE>();
    counter.maxObjective = 1;
    seconds(0.2f);
    ASSERT_TRUE(hint->holding());
    // A long hold, so the speed has to be remembered from before it; a body hanging still has none
    // to give back.
    seconds(3.f);
    // Turns false once the object is destroyed, which a plain reference could not tell.
    const Ref<GameObject> shotAt(balloon);
    if (GetParam() == Release::TargetShotDown)
        hit(balloon, 40);
    else
        counter.checkObjectiveStatus();
    frames(1);
    // Only its death receiver takes the target away: its hit points alone would switch it off.
    EXPECT_EQ(bool(shotAt), GetParam() == Release::FinalObjective);
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(hint->holding());
    // The speed is measured along the nose, which has turned since the lock, so the old direction
    // of flight would not do.
    EXPECT_NEAR(Vector3::dot(body->velocity(), plane->transform().forward()), cruise, 1.f);

    const float releasedAt = plane->transform().position().y;
    seconds(3.f);
    EXPECT_FALSE(flight->isStalling());
    EXPECT_GT(flight->forwardSpeed(), 30.f);
    // Three seconds of free fall under earth gravity would cost about 44 units, so a loss below 15
    // means that the wings carry it.
    EXPECT_GT(plane->transform().position().y, releasedAt - 15.f);
}

INSTANTIATE_TEST_SUITE_P(Releasers, FireHintRelease, testing::Values(Release::TargetShotDown, Release::FinalObjective),
                         [](const testing::TestParamInfo<Release>& row) {
                             // GoogleTest needs these names to be unique and made of plain letters
                             // and digits.
                             return row.param == Release::TargetShotDown ? "TargetShotDown" : "FinalObjective";
                         });

TEST_F(FireHintTest, TheHintHoldsOncePerLauncher) {
    GameObject& first = target(start + Vector3{30.f, 0.f, 400.f});
    seconds(0.2f);
    ASSERT_TRUE(hint->holding());
    hit(first, 40);
    // Time to fly free again before the next target appears.
    seconds(0.5f);
    // Placed from the aircraft's present position and heading, since both have changed. At 300
    // straight ahead it would be a good lock, so what prevents a second hold is that this
    // launcher's hint has been used.
    target(plane->transform().position() + plane->transform().forward() * 300.f);
    seconds(0.5f);
    EXPECT_FALSE(body->isKinematic());
}

} // namespace
