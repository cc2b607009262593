/*
 * Runs the shooter on a simulated engine in fixed frames, then reads actors, stored counts and UI
 * text. One fixture loads the built scene for a stored level number and works it through touch
 * buttons and the UI controller. The other sets up single actors from the ShooterActors factories
 * on an empty scene, so that a test decides who is present and where. Time moves only inside the
 * run calls, so a test sets something up, runs a stretch of time and checks what came of it.
 */
#include "actors/DamageManager.h"
#include "actors/EnemyCounter.h"
#include "actors/EnemySoldier.h"
#include "actors/Gunfire.h"
#include "actors/Hostage.h"
#include "actors/SoldierController.h"
#include "content/BuildSettings.h"
#include "content/shooter/ShooterActors.h"
#include "game/StoredKeys.h"
#include "mission/GamePlayUIController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/GroundCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progression/StoreController.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float frame = 1.f / 60.f;

int activeGuards() { return int(findObjectsOfType<EnemySoldier>().size()); }

// The shooter scene as the menus open it, its briefing read.
class ShooterScene : public testing::Test {
protected:
    // The level number is stored before the load because the scene reads it as it starts. One
    // frame runs before the start button is pressed, so the UI controller's shared instance is
    // there to be used, and two more let the mission begin.
    void open(int levelNumber) {
        PlayerPrefs::setInt(StoredKeys::LevelNumber, levelNumber);
        engine.loadSceneNow(SceneManager::buildIndexOf("shooter"));
        engine.runFrames(1, frame);
        GamePlayUIController::share->ObjectstartBtnClikck();
        engine.runFrames(2, frame);
    }
    SoldierController& soldier() const {
        return *GameObject::findWithTag("Player")->getComponent<SoldierController>();
    }
    // Press and release both come before a frame runs, so the game must see the press in the next
    // frame although the button is already up. The two frames give the soldier time to act on it.
    void tap(std::string_view button) {
        TouchControls::setButton(button, true);
        TouchControls::setButton(button, false);
        engine.runFrames(2, frame);
    }

    // Built from the game's own settings, since open() looks the scene up by its build index.
    Engine engine{content::buildSettings()};
};

// Every mission's area holds as many guards as the level table counts, and the counter starts full.
TEST_F(ShooterScene, EachMissionFieldsTheGuardsItsTotalsCount) {
    // The ten levels run in one engine, so a guard left over from the level before would be
    // counted as well and break the first comparison.
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        open(level);
        const EnemyCounter& counter = *EnemyCounter::_instance;
        EXPECT_EQ(activeGuards(), counter.TotalEnemies);
        EXPECT_EQ(counter.EnemiesLeft, counter.TotalEnemies);
        EXPECT_EQ(counter.TaskLeft, counter.TaskTotal);
        EXPECT_EQ(counter.Tasks.size(), 10u);
    }
}

TEST_F(ShooterScene, HealthBoxesAndGrenadesComeFromTheStoredCounts) {
    open(1);  // the starter kit: 2 grenades, 1 health box
    SoldierController& s = soldier();
    auto& health = *s.getComponent<DamageManager>();
    health.HP = 30;
    tap("Fire2");
    EXPECT_EQ(health.HP, 30 + s.healthBoxHeal);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), 0);
    // HP goes back to 30 so that a heal from the second tap would show; with the stored count at 0
    // the tap must change nothing.
    health.HP = 30;
    tap("Fire2");
    EXPECT_EQ(health.HP, 30) << "no box left";
    tap("Gear");
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::TotalGernades), 1);
}

TEST_F(ShooterScene, TheWonPanelShowsTheCoinsEarnedAndTheBalance) {
    // Stored before the scene opens, so the 1000 counts as the balance at the start: 100 more
    // makes 100 earned and 1100 in all.
    PlayerPrefs::setFloat(StoredKeys::TotalScore, 1000.f);
    open(2);
    StoreController::Instance->PurchasCoins(100.f);  // as a guard's death pays
    GameObject& won = *GamePlayUIController::share->levelUpPanel;
    // The panel is switched on directly, without winning the mission; the frame after it lets the
    // panel fill in its texts.
    won.setActive(true);
    engine.runFrames(1, frame);
    EXPECT_EQ(won.transform().find("Earned")->gameObject().getComponent<Text>()->text, "100");
    EXPECT_EQ(won.transform().find("Coins")->gameObject().getComponent<Text>()->text, "1100");
}

TEST_F(ShooterScene, ThePlayersFallFailsTheMission) {
    open(2);
    SoldierController& s = soldier();
    // No frame runs between the damage and the check, so the mission must fail within the
    // ApplyDamage call itself.
    s.getComponent<DamageManager>()->ApplyDamage({1000, nullptr});
    EXPECT_TRUE(GamePlayUIController::share->LevelFaill);
}

// Guards, pickups and hostages on their own, on flat ground.
class ShooterActorsOnGround : public testing::Test {
protected:
    void SetUp() override {
        engine.openEmptyScene("shooter");
        GameObject::create("ground").addComponent<GroundCollider>();
        mission = &GameObject::create("mission");
    }
    // The factory takes no position, so the soldier is moved once made, before a frame can run
    // with it in the wrong place.
    SoldierController& soldierAt(Vector3 at) {
        ShooterActors::Soldier made = ShooterActors::soldier(*mission);
        made.controller->transform().setPosition(at);
        return *made.controller;
    }
    EnemySoldier& guardAt(Vector3 at, std::vector<Vector3> cover = {}) {
        return *ShooterActors::guard(*mission, at, cover, ShooterActors::toughness(0)).getComponent<EnemySoldier>();
    }
    Engine engine;
    GameObject* mission = nullptr;
};

// The shot is 30 units from the near guard and about 202 from the far one, so the limit of hearing
// must lie between the two.
TEST_F(ShooterActorsOnGround, AGuardHearsShotsInEarshotOnly) {
    EnemySoldier& near = guardAt({0.f, 0.f, 0.f});
    EnemySoldier& far = guardAt({200.f, 0.f, 0.f});
    engine.runFrames(2, frame);
    Gunfire::report({0.f, 0.f, -30.f});  // no soldier to see: heard only
    engine.runFrames(2, frame);
    EXPECT_EQ(near.state(), EnemySoldier::State::Alerted);
    EXPECT_EQ(far.state(), EnemySoldier::State::Patrol);
    const float before = near.transform().position().z;
    engine.runGameSeconds(1.f, frame);
    EXPECT_LT(near.transform().position().z, before - 2.f) << "it runs toward the shot";
}

TEST_F(ShooterActorsOnGround, AGuardThatSeesTheSoldierFightsAfterItsReactionAndTakesCoverWhenHurt) {
    SoldierController& s = soldierAt({0.f, 0.f, -20.f});
    // Over a million HP, so the guard's fire cannot end the fight before the checks are done.
    s.getComponent<DamageManager>()->HP = 1 << 20;
    EnemySoldier& guard = guardAt({0.f, 0.f, 0.f}, {{6.f, 0.f, 0.f}});
    engine.runFrames(2, frame);
    EXPECT_EQ(guard.state(), EnemySoldier::State::Engage);
    const int full = guard.weapon->ammo;
    // Checks both sides of the delay: after 0.8 of the reaction time the ammo must be untouched,
    // after 1.8 of it some must be gone.
    engine.runGameSeconds(guard.reactionSeconds * 0.8f, frame);
    EXPECT_EQ(guard.weapon->ammo, full) << "no shot before it has reacted";
    engine.runGameSeconds(guard.reactionSeconds, frame);
    EXPECT_LT(guard.weapon->ammo, full);
    auto& health = *guard.getComponent<DamageManager>();
    health.HP = health.HPmax / 3;
    engine.runGameSeconds(2.f, frame);
    EXPECT_EQ(guard.state(), EnemySoldier::State::TakeCover);
    // The guard stands 1.4 beyond the cover point in z, which puts the cover between it and the
    // soldier at z = -20.
    EXPECT_LT(Vector3::distance(guard.transform().position(), {6.f, 0.f, 1.4f}), 1.f);
}

TEST_F(ShooterActorsOnGround, TheSoldierPicksUpAWeaponAndFreesAHostageWhoFollows) {
    // The construction bracket lets TaskTotal be set before the counter starts up. TaskLeft then
    // goes from 2 to 1 with the weapon and to 0 with the hostage.
    engine.beginConstruction();
    auto& counter = GameObject::create("counter").addComponent<EnemyCounter>();
    counter.TaskTotal = 2;
    engine.endConstruction();
    GameObject& rpg = ShooterActors::task(*mission, {ShooterMissions::Task::Weapon, {0.f, 0.f, 5.f}, 5}, {});
    GameObject& prisoner = ShooterActors::task(*mission, {ShooterMissions::Task::Hostage, {0.f, 0.f, 20.f}}, {});
    rpg.setActive(true);
    prisoner.setActive(true);
    SoldierController& s = soldierAt({0.f, 0.f, 0.f});
    engine.runFrames(2, frame);
    // The stick stays forward through the next three runs: past the weapon at z = 5, up to the
    // hostage at z = 20, then 3 seconds onward so that the hostage has to follow. After release it
    // gets 2 seconds to close up.
    TouchControls::setAxis("MoveY", 1.f);
    engine.runGameSeconds(2.f, frame);
    EXPECT_TRUE(s.carries(5));
    EXPECT_EQ(s.currentWeapon(), 5);
    EXPECT_EQ(counter.TaskLeft, 1);
    engine.runGameSeconds(4.f, frame);
    EXPECT_EQ(counter.TaskLeft, 0);
    Hostage& freed = *prisoner.getComponentInChildren<Hostage>();
    EXPECT_TRUE(freed.freed());
    engine.runGameSeconds(3.f, frame);
    TouchControls::setAxis("MoveY", 0.f);
    engine.runGameSeconds(2.f, frame);
    EXPECT_LT(Vector3::distance(freed.transform().position(), s.transform().position()), freed.followDistance + 0.5f);
}

TEST_F(ShooterActorsOnGround, TheHelicopterLandsWhenCalledAndLiftsOffWithTheSoldier) {
    GameObject& holder = ShooterActors::task(*mission, {ShooterMissions::Task::Helicopter, {0.f, 0.f, 10.f}}, {});
    holder.setActive(true);
    const Transform& heli = holder.transform().getChild(0);
    engine.runFrames(2, frame);
    EXPECT_GT(heli.position().y, 20.f);
    engine.runGameSeconds(5.f, frame);
    EXPECT_FLOAT_EQ(heli.position().y, 0.f);
    // The soldier is made only after the landing, so boarding starts here: the helicopter is still
    // down after 1 second and more than 1 unit up after 3.
    soldierAt({0.f, 0.f, 10.f});
    engine.runGameSeconds(1.f, frame);
    EXPECT_FLOAT_EQ(heli.position().y, 0.f) << "it waits a moment after boarding";
    engine.runGameSeconds(2.f, frame);
    EXPECT_GT(heli.position().y, 1.f);
}

} // namespace
