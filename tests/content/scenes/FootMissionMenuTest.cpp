/*
 * Walks the main menu by presses from Play through modes, difficulty, level select and store, up
 * to the scene each route loads. The tests write the stored preferences first and then open the
 * menu, since these decide which panel it shows. Each press runs two frames, so the checks that
 * follow see the panels after the change. Longer waits stand only where a loading screen has to
 * give way to the next scene.
 */
#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

bool shown(const std::string& path) { return sceneObject(path).activeInHierarchy(); }

// The real main menu, driven by clicks as a player gives them.
class FootMissionMenu : public testing::Test {
protected:
    void openMenu() {
        engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
        engine.runFrames(2);
    }
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on to its next
    // line.
    void press(const std::string& path) {
        ASSERT_TRUE(engine.system<EventSystem>().press(sceneObject(path))) << path;
        engine.runFrames(2);
    }
    std::string sceneName() { return engine.activeScene().name(); }

    Engine engine{content::buildSettings()};
};

TEST_F(FootMissionMenu, PlayOffersTheModesPastTheGuidanceAndGoesStraightToTheHangarDuringIt) {
    // The order matters: the pass with 1 comes last and leaves the mode panel open for the press
    // after the loop.
    for (const int tutorial : {0, 1}) {
        PlayerPrefs::setInt(StoredKeys::tutorial, tutorial);
        openMenu();
        press("Canvas/MainPanel/PlayButton");
        // The default of -1 makes an unwritten key fail on the first pass; a default of 0 would
        // look like the right answer.
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::GameMode, -1), 0);
        EXPECT_FALSE(shown("Canvas/MainPanel"));
        EXPECT_EQ(shown("Canvas/ModePanel"), tutorial == 1) << tutorial;
        EXPECT_EQ(shown("Canvas/LoadingPanel"), tutorial == 0) << tutorial;
    }
    press("Canvas/ModePanel/FlightButton");
    EXPECT_FALSE(shown("Canvas/ModePanel"));
    engine.runGameSeconds(7.f);
    EXPECT_EQ(sceneName(), "Garage");
}

TEST_F(FootMissionMenu, TheNextMissionExitOpensTheMenuOnTheModes) {
    // This flag alone makes the menu open on the modes instead of the main panel.
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 1);
    openMenu();
    EXPECT_TRUE(shown("Canvas/ModePanel"));
    EXPECT_FALSE(shown("Canvas/MainPanel"));
    press("Canvas/ModePanel/BackButton");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/ModePanel"));
}

TEST_F(FootMissionMenu, MissionsOnFootGoThroughDifficultyAndLevelSelectIntoTheShooter) {
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 1);
    openMenu();
    press("Canvas/ModePanel/FootButton");
    ASSERT_TRUE(shown("Canvas/DifficultyPanel"));
    // Back is tried at each stage on the way, and each time the route is taken up again from the
    // panel it returned to.
    press("Canvas/DifficultyPanel/BackButton");
    ASSERT_TRUE(shown("Canvas/ModePanel"));
    press("Canvas/ModePanel/FootButton");

    press("Canvas/DifficultyPanel/MediumButton");
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Difficulty), 1);
    EXPECT_FALSE(shown("Canvas/DifficultyPanel"));
    ASSERT_TRUE(shown("Canvas/LevelSelectPanel"));
    EXPECT_EQ(sceneObject("Canvas/LevelSelectPanel/Heading").getComponent<Text>()->text, "MEDIUM MISSIONS");
    // A first visit opens mission 1 and locks the rest.
    const std::string levels = "Canvas/LevelSelectPanel/LevelWindow/Levels/Content/";
    EXPECT_TRUE(sceneObject(levels + "Level1/Button").getComponent<Button>()->interactable);
    EXPECT_FALSE(shown(levels + "Level1/Button/Lock"));
    EXPECT_FALSE(sceneObject(levels + "Level2/Button").getComponent<Button>()->interactable);
    EXPECT_TRUE(shown(levels + "Level2/Button/Lock"));

    press("Canvas/LevelSelectPanel/BackButton");
    ASSERT_TRUE(shown("Canvas/DifficultyPanel"));
    press("Canvas/DifficultyPanel/EasyButton");
    press(levels + "Level1/Button");
    // The choice is stored as soon as the level is pressed, before the store is passed.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::LevelNumber), 1);
    EXPECT_FALSE(shown("Canvas/LevelSelectPanel"));
    ASSERT_TRUE(shown("Canvas/WeaponStore"));
    // Reached from level select, the store goes back there and not to the main panel.
    press("Canvas/WeaponStore/BackButton");
    ASSERT_TRUE(shown("Canvas/LevelSelectPanel"));
    press(levels + "Level1/Button");
    // On this route Equip starts the mission; opened from the main menu, the same button only
    // returns there, as the next test shows.
    press("Canvas/WeaponStore/EquipButton");
    EXPECT_FALSE(shown("Canvas/WeaponStore"));
    EXPECT_TRUE(shown("Canvas/ShooterLoading"));
    engine.runGameSeconds(5.f);
    EXPECT_EQ(sceneName(), "shooter");
}

// The store the missions on foot pass through is the menu's Store too, and leads back
// to the menu when opened from there.
TEST_F(FootMissionMenu, TheMenusStoreLeadsBackToTheMenuAfterAMissionWasChosenThroughIt) {
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 1);
    openMenu();
    press("Canvas/ModePanel/FootButton");
    press("Canvas/DifficultyPanel/EasyButton");
    press("Canvas/LevelSelectPanel/LevelWindow/Levels/Content/Level1/Button");
    // One Back for each panel entered: store, levels, difficulty, modes. The store has by now
    // served a mission once, and the checks below fail if it still remembers that route.
    press("Canvas/WeaponStore/BackButton");
    press("Canvas/LevelSelectPanel/BackButton");
    press("Canvas/DifficultyPanel/BackButton");
    press("Canvas/ModePanel/BackButton");
    press("Canvas/MainPanel/StoreButton");
    ASSERT_TRUE(shown("Canvas/WeaponStore"));
    press("Canvas/WeaponStore/BackButton");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/LevelSelectPanel"));
    // Opened a second time to try the other way out: Equip, too, must lead to the menu and not
    // launch the shooter.
    press("Canvas/MainPanel/StoreButton");
    press("Canvas/WeaponStore/EquipButton");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/ShooterLoading"));
}

} // namespace
