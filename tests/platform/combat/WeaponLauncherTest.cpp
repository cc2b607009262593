/*
 * Checks when a launcher may fire and what its homing shots aim at. launcherOn puts a launcher and
 * a controller on one aircraft, with a prefab that notes the game time of each shot in shotTimes.
 * The timing tests ask for shots frame after frame and study the gaps; the targeting tests place
 * tagged objects around the nose and read the lock.
 */
#include "CombatScene.h"

#include "platform/core/SceneManager.h"

using namespace engine;

namespace {
class WeaponLauncherTest : public CombatScene {
protected:
    WeaponLauncher& launcherOn(GameObject& plane, bool ai) {
        auto& launcher = plane.addComponent<WeaponLauncher>();
        // The prefab runs once for each shot actually fired, so refused requests leave no entry.
        // It captures the fixture, which outlives the scene's use of it within a test.
        launcher.projectile = [this]() -> GameObject& {
            shotTimes.push_back(Time::time());
            return GameObject::create("shot");
        };
        plane.addComponent<WeaponController>().ai = ai;
        return launcher;
    }
    // Asks for a shot every frame, the way a held fire button does.
    void hold(WeaponLauncher& launcher, float s) {
        float end = Time::time() + s;
        while (Time::time() < end) {
            // Time moves on before the request, so no two requests share the same game time.
            frames(1);
            launcher.shoot();
        }
    }

    std::vector<float> shotTimes;
};
} // namespace

TEST_F(WeaponLauncherTest, AShotEveryHeldFrameIsHeldBackByTheFireRate) {
    struct Case { float frame; float fireRate; };
    for (Case c : {Case{1.f / 60.f, 0.1f}, Case{0.02f, 0.25f}, Case{0.05f, 0.f}}) {
        engine.openEmptyScene();
        shotTimes.clear();
        WeaponLauncher& launcher = launcherOn(aircraft("plane"), false);
        launcher.fireRate = c.fireRate;
        launcher.infinityAmmo = true;
        float start = Time::time();
        while (Time::time() - start < 3.f) {
            engine.runFrames(1, c.frame);
            launcher.shoot();
        }
        // Shots can come no faster than the slower of the two limits. Over 3 seconds the cases
        // expect about 30, 12 and 60 shots, the last one limited by its 0.05 frame.
        float rate = std::max(c.fireRate, c.frame);
        EXPECT_NEAR(float(shotTimes.size()), 3.f / rate, 1.5f) << c.fireRate;
        for (size_t i = 1; i < shotTimes.size(); ++i) {
            // Requests come only on frame borders, so a gap may miss the fire rate by one frame
            // either way: with 0.25 and frames of 0.02 it lies between 0.23 and 0.27.
            EXPECT_GE(shotTimes[i] - shotTimes[i - 1], c.fireRate - c.frame - 1e-4f);
            EXPECT_LE(shotTimes[i] - shotTimes[i - 1], rate + c.frame + 1e-4f);
        }
    }
}

TEST_F(WeaponLauncherTest, AnEmptyMagazineReloadsAfterItsTime) {
    WeaponLauncher& launcher = launcherOn(aircraft("plane"), false);
    launcher.fireRate = 0.f;
    launcher.ammo = launcher.ammoMax = 3;
    launcher.reloadTime = 1.f;
    // The magazine empties in the first three requests, and 0.9 seconds end before the reload of 1
    // second does. The further 0.3 seconds reach past it, and three more shots follow.
    hold(launcher, 0.9f);
    EXPECT_EQ(shotTimes.size(), 3u);
    EXPECT_TRUE(launcher.isReloading());
    hold(launcher, 0.3f);
    EXPECT_EQ(shotTimes.size(), 6u);
    EXPECT_NEAR(shotTimes[3] - shotTimes[2], 1.f, 2 * step + 1e-4f);
}

TEST_F(WeaponLauncherTest, AHomingShotIsGivenTheNearestTaggedObjectInsideRangeAndCone) {
    GameObject& plane = aircraft("plane");
    WeaponLauncher& launcher = launcherOn(plane, true);
    launcher.projectile = shotOf<Bullet>(1);
    launcher.fireRate = 0.f;
    launcher.targetTags = {"Enemy", "Ground"};
    launcher.distanceLock = 500.f;
    // Each decoy fails one test: this one is behind, the next lies beyond 500, the third is about
    // 63 degrees off the nose, and the friend is closest but wears an unlisted tag. Of the two
    // left, 200 away beats 300.
    target("behind", {0.f, 0.f, -100.f}, "Enemy");
    target("too far", {0.f, 0.f, 600.f}, "Enemy");
    target("off the nose", {200.f, 0.f, 100.f}, "Enemy");
    target("friend", {0.f, 0.f, 50.f}, "Friend");
    target("ahead", {10.f, 0.f, 300.f}, "Ground");
    DamageLog& nearest = target("nearest", {0.f, 5.f, 200.f}, "Enemy");
    frames(1);
    // An AI launcher looks only when it fires something that homes.
    ASSERT_TRUE(launcher.shoot());
    EXPECT_EQ(launcher.target(), nullptr);
    launcher.projectile = shotOf<Missile>(1);
    ASSERT_TRUE(launcher.shoot());
    EXPECT_EQ(launcher.target(), &nearest.gameObject());
    std::vector<Missile*> missiles = findObjectsOfType<Missile>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->target, &nearest.gameObject());
    EXPECT_EQ(missiles[0]->owner, &plane);
    // Gone from sight, the lock moves to the next one at the next shot.
    nearest.gameObject().setActive(false);
    launcher.shoot();
    ASSERT_NE(launcher.target(), nullptr);
    // The Ground object is chosen now, so both listed tags count and an inactive object is passed
    // over.
    EXPECT_EQ(launcher.target()->name, "ahead");
}

TEST_F(WeaponLauncherTest, APlayersLauncherKeepsItsLockFreshEveryFrame) {
    GameObject& plane = aircraft("plane");
    WeaponLauncher& launcher = launcherOn(plane, false);
    launcher.targetTags = {"Enemy"};
    DamageLog& enemy = target("enemy", {0.f, 0.f, 200.f}, "Enemy");
    frames(1);
    EXPECT_EQ(launcher.target(), &enemy.gameObject());
    EXPECT_TRUE(launcher.inSight(enemy.gameObject()));
    // The distance stays 200 and only the direction changes, so it is the cone that drops the
    // lock, without a shot being fired.
    enemy.transform().setPosition({0.f, 0.f, -200.f});
    frames(1);
    EXPECT_EQ(launcher.target(), nullptr);
}
