/*
 * Calls a helicopter's trigger handler directly, without flying anything into it, and watches the
 * rotor, arrow, sound and task count that it changes. SetUp adds these parts to the scene of the
 * base fixture and runs one more frame before the test starts.
 */
#include "MissionSceneFixture.h"
#include "actors/EnemyCounter.h"
#include "mission/Helicopter.h"

using namespace engine;

namespace {

struct Spinner : Behaviour {};

class HelicopterTest : public MissionSceneFixture {
protected:
    void SetUp() override {
        MissionSceneFixture::SetUp();
        engine.beginConstruction();
        GameObject& body = GameObject::create("helicopter");
        rotor = &GameObject::create("rotor").addComponent<Spinner>();
        rotor->setEnabled(false);
        heli = &body.addComponent<Helicopter>();
        heli->LargePropelar = &rotor->gameObject();
        heli->PointArrow = &GameObject::create("arrow");
        enemies = &GameObject::create("enemies").addComponent<EnemyCounter>();
        // Two tasks make a repeated start visible: one entry leaves 1, a second decrement would
        // leave 0.
        enemies->TaskTotal = 2;
        engine.endConstruction();
        sound = &body.addComponent<AudioSource>();
        sound->playOnAwake = false;
        // Shares the silent clip of the base fixture, so the source has something to play.
        sound->clip = checkSound->clip;
        engine.runFrames(1);
    }
    Spinner* rotor = nullptr;
    Helicopter* heli = nullptr;
    AudioSource* sound = nullptr;
    EnemyCounter* enemies = nullptr;
};

TEST_F(HelicopterTest, ThePlayerReachingItStartsItUpOnce) {
    heli->onTriggerEnter(visitor("Enemy"));
    EXPECT_FALSE(rotor->enabled());
    EXPECT_TRUE(heli->PointArrow->activeSelf());
    EXPECT_EQ(enemies->TaskLeft, 2);

    heli->onTriggerEnter(*planeCollider);
    EXPECT_TRUE(rotor->enabled());
    EXPECT_FALSE(heli->PointArrow->activeSelf());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(enemies->TaskLeft, 1);

    // Switched off by hand, so that a second start would show as the rotor coming back on.
    rotor->setEnabled(false);
    heli->onTriggerEnter(*planeCollider);
    EXPECT_FALSE(rotor->enabled());
    EXPECT_EQ(enemies->TaskLeft, 1);
}

} // namespace
