/*
 * Fires bullets and missiles into a small scene and checks who is hurt, how often, and when the
 * shot goes away. A test places targets, launches with fire, lets frames pass and then reads the
 * hits each target's log has collected. Shots destroy themselves while frames run, so tests that
 * ask about a spent round hold it through a Ref.
 */
#include "CombatScene.h"

#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {
class ProjectileTest : public CombatScene {
protected:
    // A shot placed by hand, as a launcher would place it, flying along +Z.
    template <class P> P& fire(Vector3 from, GameObject* owner = nullptr, std::string tag = "Shot", int damage = 25) {
        // The copy is already awake when instantiate returns, so the owner, like the fields a test
        // sets afterwards, has to be in place before the next frame runs.
        GameObject& shot = instantiate(shotOf<P>(damage, std::move(tag)), from, Quaternion::identity());
        auto& projectile = *shot.getComponent<P>();
        projectile.owner = owner;
        return projectile;
    }
};
} // namespace

TEST_F(ProjectileTest, ARoundDamagesWhatItStrikesOnBehalfOfItsOwner) {
    GameObject& shooter = aircraft("shooter");
    DamageLog& wall = target("wall", {0.f, 0.f, 100.f});
    Ref<Bullet> round = &fire<Bullet>({0.f, 0.f, 4.f}, &shooter);
    frames(20);
    ASSERT_EQ(wall.hits.size(), 1u);
    EXPECT_EQ(wall.hits[0].Damage, 25);
    EXPECT_EQ(wall.hits[0].Owner, &shooter);
    EXPECT_FALSE(round);
}

TEST_F(ProjectileTest, ParticlesAndObjectsWearingTheShotsTagAreNeverHurt) {
    struct Case { std::string wallTag; bool hurt; };
    for (const Case& c : {Case{"Enemy", true}, Case{"Particle", false}, Case{"Shot", false}}) {
        // Each case gets a fresh scene, so the wall of the case before cannot stop this round.
        engine.openEmptyScene();
        DamageLog& wall = target("wall", {0.f, 0.f, 60.f}, c.wallTag);
        Ref<Bullet> round = &fire<Bullet>({}, nullptr, "Shot");
        frames(20);
        EXPECT_EQ(wall.hits.size(), c.hurt ? 1u : 0u) << c.wallTag;
        EXPECT_FALSE(round) << "the shot stops where it struck";
    }
}

TEST_F(ProjectileTest, ARoundLeavesItsOwnAircraftUnharmedAndHitsWhatLiesBeyond) {
    GameObject& shooter = aircraft("shooter");
    auto& ownLog = shooter.addComponent<DamageLog>();
    // A wing on a child of the owner, in the line of fire too.
    auto& wing = GameObject::create("wing", &shooter.transform());
    wing.transform().setLocalPosition({0.f, 0.f, 4.f});
    wing.addComponent<BoxCollider>().setSize({6.f, 1.f, 1.f});
    DamageLog& wall = target("wall", {0.f, 0.f, 40.f});
    fire<Bullet>({0.f, 0.f, -1.f}, &shooter);
    frames(10);
    // The empty log covers the wing as well as the body, and the single hit on the wall proves the
    // round flew on through both.
    EXPECT_TRUE(ownLog.hits.empty());
    EXPECT_EQ(wall.hits.size(), 1u);
}

TEST_F(ProjectileTest, AnUnspentRoundIsRemovedAfterItsLifeTime) {
    Bullet& round = fire<Bullet>({});
    round.lifeTime = 0.5f;
    Ref<Bullet> watched = &round;
    // The two waits bracket the life time of 0.5: at 0.45 the round still exists, at 0.55 it is
    // gone.
    seconds(0.45f);
    EXPECT_TRUE(watched);
    seconds(0.1f);
    EXPECT_FALSE(watched);
}

TEST_F(ProjectileTest, AMissileBlastHurtsEveryObjectInReachOnce) {
    GameObject& shooter = aircraft("shooter", {0.f, 0.f, -20.f});
    DamageLog& struck = target("struck", {0.f, 0.f, 50.f});
    DamageLog& near = target("near", {8.f, 0.f, 48.f});
    DamageLog& far = target("far", {30.f, 0.f, 48.f});
    DamageLog& smoke = target("smoke", {-6.f, 0.f, 48.f}, "Particle");
    // One body with two colliders takes the blast once.
    GameObject& bomber = aircraft("bomber", {0.f, 8.f, 45.f});
    bomber.addComponent<SphereCollider>().setRadius(1.f);
    auto& bomberLog = bomber.addComponent<DamageLog>();
    Missile& missile = fire<Missile>({0.f, 0.f, 0.f}, &shooter, "Shot", 60);
    // Measured from the struck object's centre, near is about 8.2 away, the bomber 9.4 and smoke
    // 6.3, all inside 15, while far is 30 away. Smoke is spared by its tag, not by distance.
    missile.blastRadius = 15.f;
    frames(20);
    for (DamageLog* hurt : {&struck, &near, &bomberLog}) {
        ASSERT_EQ(hurt->hits.size(), 1u) << hurt->gameObject().name;
        EXPECT_EQ(hurt->hits[0].Damage, 60);
        EXPECT_EQ(hurt->hits[0].Owner, &shooter);
    }
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(smoke.hits.empty());
}

TEST_F(ProjectileTest, AMissileTurnsAfterItsTargetAndGoesOffNearIt) {
    DamageLog& jet = target("jet", {150.f, 20.f, 150.f}, "Enemy", {1.f, 1.f, 1.f});
    DamageLog& bystander = target("bystander", {0.f, 0.f, 300.f});
    Missile& missile = fire<Missile>({});
    missile.speed = 150.f;
    missile.turnSpeed = 120.f;
    // A life time beyond the 3 seconds run here keeps expiry out of the result. The jet lies 45
    // degrees off the starting course, and flying straight on would lead to the bystander.
    missile.lifeTime = 5.f;
    missile.target = &jet.gameObject();
    seconds(3.f);
    EXPECT_EQ(jet.hits.size(), 1u);
    EXPECT_TRUE(bystander.hits.empty());
}
