/*
 * Checks which launcher a weapon controller holds current, which one fires and which icon the fire
 * button shows. The fixture's armed builds an aircraft with launchers on child objects, each
 * counting into its own slot of shots, and runs one frame. Tests then switch or launch and compare
 * the index, the counters and the icon name.
 */
#include "CombatScene.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {
class WeaponControllerTest : public CombatScene {
protected:
    // An aircraft whose launchers sit on children in order and count their shots.
    WeaponController& armed(int launchers, bool ai = false) {
        GameObject& plane = aircraft("plane");
        // Sized before the loop because each launcher's prefab keeps counting into its own
        // element; growing the vector later would move the elements away from under them.
        shots.assign(size_t(launchers), 0);
        for (int i = 0; i < launchers; ++i) {
            auto& pylon = GameObject::create("pylon" + std::to_string(i), &plane.transform());
            auto& launcher = pylon.addComponent<WeaponLauncher>();
            launcher.projectile = countingShot(shots[size_t(i)]);
            // With no delay and endless ammunition, several launches within one frame all count,
            // so the tests need no waiting between them.
            launcher.fireRate = 0.f;
            launcher.infinityAmmo = true;
        }
        auto& controller = plane.addComponent<WeaponController>();
        controller.ai = ai;
        auto& button = GameObject::create("fire").addComponent<Image>();
        controller.fireButtonIcon = &button;
        // Icon names carry the launcher's index, which lets a test derive the expected name from
        // the index alone.
        for (int i = 0; i < launchers; ++i) controller.weaponIcons.push_back(std::make_shared<Sprite>(Sprite{"icon" + std::to_string(i), nullptr, {}}));
        frames(1);
        return controller;
    }
    std::string shownIcon(const WeaponController& controller) const {
        const SpritePtr& sprite = controller.fireButtonIcon->sprite;
        return sprite ? sprite->name : "none";
    }

    std::vector<int> shots;
};
} // namespace

TEST_F(WeaponControllerTest, SwitchingWalksTheLaunchersInOrderAndShowsEachIcon) {
    struct Case { int launchers; std::vector<int> indices; };
    // Three launchers start at 0, so four switches give 1, 2, back to 0, then 1. A single launcher
    // wraps onto itself.
    for (const Case& c : {Case{3, {1, 2, 0, 1}}, Case{1, {0, 0}}}) {
        engine.openEmptyScene();
        WeaponController& controller = armed(c.launchers);
        EXPECT_EQ(controller.launcherCount(), c.launchers);
        for (int expected : c.indices) {
            // Emptied before each switch so that a leftover icon cannot pass for a new one, which
            // matters most when the single launcher switches to itself.
            controller.fireButtonIcon->sprite = nullptr;
            controller.switchWeapon();
            EXPECT_EQ(controller.currentWeapon(), expected);
            EXPECT_EQ(shownIcon(controller), "icon" + std::to_string(expected));
        }
    }
}

TEST_F(WeaponControllerTest, AnAiControllerSwitchesWithoutTouchingTheFireButton) {
    WeaponController& controller = armed(2, true);
    controller.switchWeapon();
    EXPECT_EQ(controller.currentWeapon(), 1);
    EXPECT_EQ(shownIcon(controller), "none");
}

TEST_F(WeaponControllerTest, LaunchesTheCurrentLauncherOrTheOneItIsGiven) {
    WeaponController& controller = armed(2);
    controller.launchWeapon();
    EXPECT_EQ(shots, (std::vector<int>{1, 0}));
    controller.launchWeapon(1);
    // Launching by index also makes that launcher current, so the plain launch after it fires
    // launcher 1 again and the counters go from 1, 0 through 1, 1 to 1, 2.
    EXPECT_EQ(controller.currentWeapon(), 1);
    controller.launchWeapon();
    EXPECT_EQ(shots, (std::vector<int>{1, 2}));
    // An index outside the list fires nothing; the next switch starts over at the first.
    controller.launchWeapon(5);
    EXPECT_EQ(controller.currentLauncher(), nullptr);
    EXPECT_EQ(shots, (std::vector<int>{1, 2}));
    controller.switchWeapon();
    EXPECT_EQ(controller.currentWeapon(), 0);
}

TEST_F(WeaponControllerTest, WithoutLaunchersEverythingIsQuiet) {
    WeaponController& controller = armed(0);
    controller.launchWeapon();
    controller.launchWeapon(0);
    controller.switchWeapon();
    // With an empty list the index stays at 0 and is not a valid position, so code using it must
    // check for a launcher first.
    EXPECT_EQ(controller.currentWeapon(), 0);
    EXPECT_EQ(shownIcon(controller), "none");
}
