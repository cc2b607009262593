/*
 * Deals damage to a target and checks what DamageManager does with it: hit points, fire, death
 * message, wreck, objective count and the player's health bar. The fixture wires one target to a
 * fire, a wreck factory and an objective counter, then runs a frame. After that the hits take
 * effect at once, so the tests read the results without stepping the scene.
 */
#include "ActorScene.h"

#include "actors/DamageManager.h"
#include "actors/healthManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {
class DamageManagerTest : public ActorScene {
protected:
    DamageManagerTest() {
        target = &GameObject::create("target");
        target->transform().setPosition({5.f, 50.f, 0.f});
        body = &target->addComponent<Rigidbody>();
        body->setUseGravity(false);
        damage = &target->addComponent<DamageManager>();
        deaths = &target->addComponent<DeathLog>();
        fire = &GameObject::create("fire", &target->transform()).addComponent<ParticleSystem>();
        damage->OnFireParticle = fire;
        // Keeps hold of the wreck's body so that a test can see where the wreck appeared and how
        // fast it moves. The pointer stays null until a death calls this.
        damage->Effect = [this]() -> GameObject& {
            GameObject& wreck = GameObject::create("wreck");
            wreckBody = &wreck.addComponent<Rigidbody>();
            wreckBody->setUseGravity(false);
            return wreck;
        };
        counter = &GameObject::create("counter").addComponent<HOW_MANY_OBJECT_HERE>();
        // More than the single death a test causes, so the count cannot be completed by accident.
        counter->maxObjective = 5;
        frames(1);
    }

    GameObject* target = nullptr;
    Rigidbody* body = nullptr;
    DamageManager* damage = nullptr;
    DeathLog* deaths = nullptr;
    ParticleSystem* fire = nullptr;
    Rigidbody* wreckBody = nullptr;
    HOW_MANY_OBJECT_HERE* counter = nullptr;
};
} // namespace

TEST_F(DamageManagerTest, HitsBurnBelowHalfAndTheFatalOneKillsCountsAndLeavesAWreck) {
    damage->countAsObjective = true;
    // No frame runs after this, so the target still dies at its starting place but has a speed to
    // pass on to the wreck.
    body->setVelocity({0.f, 0.f, 30.f});
    GameObject& shooter = GameObject::create("shooter");
    EXPECT_EQ(damage->HPmax, 100);
    EXPECT_FALSE(fire->isPlaying());

    // Three hits of 40 take 100 to 60, 20 and -20. The fire starts once the points are below 50,
    // and the last value is not cut off at zero.
    hit(*target, 40, &shooter);
    EXPECT_EQ(damage->HP, 60);
    EXPECT_FALSE(fire->isPlaying());

    hit(*target, 40, &shooter);
    EXPECT_EQ(damage->HP, 20);
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(deaths->killers.empty());
    EXPECT_TRUE(target->activeSelf());

    hit(*target, 40, &shooter);
    EXPECT_EQ(damage->HP, -20);
    EXPECT_EQ(deaths->killers, std::vector<GameObject*>{&shooter});
    // Despite its name this counts up: one marked death takes it from 0 to 1.
    EXPECT_EQ(counter->remainingObjective, 1);
    EXPECT_FALSE(target->activeSelf());
    ASSERT_NE(wreckBody, nullptr);
    EXPECT_EQ(wreckBody->transform().position(), (Vector3{5.f, 50.f, 0.f}));
    EXPECT_EQ(wreckBody->velocity(), (Vector3{0.f, 0.f, 30.f}));
}

TEST_F(DamageManagerTest, AnUnmarkedDeathDoesNotCountAndAPackageAtZeroStillLands) {
    // Exactly zero is already a death, and with no owner the receivers are told of a null killer.
    hit(*target, 100);
    EXPECT_EQ(damage->HP, 0);
    EXPECT_EQ(deaths->killers, std::vector<GameObject*>{nullptr});
    EXPECT_EQ(counter->remainingObjective, 0);

    // Straight calls still reach it: 0 is not below 0, -5 is.
    damage->ApplyDamage({5, nullptr});
    EXPECT_EQ(damage->HP, -5);
    damage->ApplyDamage({5, nullptr});
    EXPECT_EQ(damage->HP, -5);
}

TEST_F(DamageManagerTest, AnyHitRefreshesThePlayersHealthBar) {
    GameObject& player = GameObject::create("player");
    auto& playerDamage = player.addComponent<DamageManager>();
    playerDamage.HP = 150;
    auto& bar = player.addComponent<healthManager>();
    bar.healthSlider = &GameObject::create("bar").addComponent<Slider>();
    bar.healthSlider->maxValue = 150.f;
    frames(1);

    hit(player, 30);
    EXPECT_FLOAT_EQ(bar.healthSlider->value(), 120.f);
    // Written directly, so the bar still shows 120. The hit on the other object is what makes it
    // read 90.
    playerDamage.HP = 90;
    hit(*target, 10);
    EXPECT_FLOAT_EQ(bar.healthSlider->value(), 90.f);
}
