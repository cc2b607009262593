/*
 * Checks the level selection screen against the progress stored in PlayerPrefs. open() builds ten
 * levels, and the starting screen reads the unlock flags, the level reached and the star counts to
 * open buttons, remove lock overlays, light stars and animate one button. unlockLevels() stores
 * the flag of the next level at once and refreshes the buttons after a delay in game time. Levels
 * are counted from 0 here, and progress meant for the opening screen has to be stored before
 * open().
 */
#include "mission/PlayerPositionManager.h"
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "progression/LevelLockManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Ten level buttons (the first always open), three star slots per level, a pager.
class LevelSelectionTest : public testing::Test {
protected:
    void open(bool test = false) {
        engine.openEmptyScene();
        engine.beginConstruction();
        screen = &GameObject::create("levels").addComponent<LevelLockManager>();
        screen->scrollSnap = &GameObject::create("pager").addComponent<ScrollSnap>();
        for (int level = 0; level < 10; ++level) {
            GameObject& button = GameObject::create("level " + std::to_string(level + 1));
            button.addComponent<Button>();
            // Level 0 has no lock and no entry in buttons, so buttons[i] belongs to level i + 1.
            if (level > 0) {
                GameObject::create("lock", &button.transform());
                screen->buttons.push_back(&button);
            }
            GameObject& holder = GameObject::create("stars " + std::to_string(level));
            for (int s = 0; s < 3; ++s) {
                GameObject& slot = GameObject::create("slot", &holder.transform());
                GameObject::create("star", &slot.transform()).setActive(false);
            }
            screen->stars.push_back(&holder);
            // The name doubles as the PlayerPrefs key of that level's star count, as in "stars2".
            screen->levelNames.push_back("stars" + std::to_string(level));
            Animator& tween = button.addComponent<Animator>();
            tween.setEnabled(false);
            screen->animDoTween.push_back(&tween);
        }
        screen->loading = &GameObject::create("loading");
        screen->loading->setActive(false);
        // Set before construction ends, because the switch takes effect while the screen starts.
        screen->test = test;
        engine.endConstruction();
        engine.tick(1.f / 60.f);
    }

    bool usable(int level) const {
        if (level == 0) return true;
        const GameObject& button = *screen->buttons[size_t(level - 1)];
        return button.getComponent<Button>()->interactable;
    }
    // Valid for levels 1 to 9, as level 0 would index below the list. Any child counts as a lock,
    // so a button given another child cannot be checked this way.
    bool hasLock(int level) const { return screen->buttons[size_t(level - 1)]->transform().childCount() > 0; }
    std::vector<bool> starsShown(int level) const {
        std::vector<bool> shown;
        for (Transform* slot : screen->stars[size_t(level)]->transform().children())
            shown.push_back(slot->getChild(0).gameObject().activeSelf());
        return shown;
    }
    std::vector<int> animated() const {
        std::vector<int> on;
        for (size_t i = 0; i < screen->animDoTween.size(); ++i)
            if (screen->animDoTween[i]->enabled()) on.push_back(int(i));
        return on;
    }

    Engine engine;
    LevelLockManager* screen = nullptr;
};

TEST_F(LevelSelectionTest, AFreshStoreOpensOnTheFirstLevelWithTheRestLocked) {
    open();
    EXPECT_EQ(screen->scrollSnap->currentPage(), 0);
    EXPECT_EQ(animated(), std::vector<int>{0});
    EXPECT_TRUE(usable(0));
    for (int level = 1; level < 10; ++level) {
        EXPECT_FALSE(usable(level)) << level;
        EXPECT_TRUE(hasLock(level)) << level;
    }
    for (int level = 0; level < 10; ++level) EXPECT_EQ(starsShown(level), std::vector<bool>(3, false));
}

TEST_F(LevelSelectionTest, AfterTheThirdLevelItOpensOnTheFourth) {
    // What completing level indices 0, 1 and 2 stored.
    for (auto flag : {StoredKeys::levelTwo, StoredKeys::levelThree, StoredKeys::levelFour}) PlayerPrefs::setInt(flag, 1);
    // The stored 3 is the index of the fourth level, which becomes the starting page and the
    // animated button.
    PlayerPrefs::setInt(StoredKeys::level, 3);
    PlayerPrefs::setInt("stars2", 2);
    open();
    EXPECT_EQ(screen->scrollSnap->startingScreen, 3);
    EXPECT_EQ(animated(), std::vector<int>{3});
    for (int level = 0; level < 4; ++level) EXPECT_TRUE(usable(level)) << level;
    EXPECT_FALSE(usable(4));
    engine.tick(1.f / 60.f);  // destroyed overlays go at the end of the frame
    EXPECT_FALSE(hasLock(3));
    EXPECT_TRUE(hasLock(4));
    // "stars2" holds 2, so the first two of its three slots light; level 1 has no stored count and
    // shows none.
    EXPECT_EQ(starsShown(2), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(starsShown(1), std::vector<bool>(3, false));
}

TEST_F(LevelSelectionTest, UnlockingRefreshesTheButtonsAfterADelay) {
    open();
    screen->unlockLevels(0);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::levelTwo), 1);
    // The flag is stored at once, but the button changes between 0.35 s and 0.45 s later.
    engine.runGameSeconds(0.35f);
    EXPECT_FALSE(usable(1));
    engine.runGameSeconds(0.1f);
    EXPECT_TRUE(usable(1));

    // The last level has no next one: nothing is stored, the refresh still runs.
    PlayerPrefs::setInt(StoredKeys::levelThree, 1);
    screen->unlockLevels(9);
    EXPECT_FALSE(PlayerPrefs::hasKey(StoredKeys::levelTen));
    engine.runGameSeconds(0.5f);
    EXPECT_TRUE(usable(2));
}

TEST_F(LevelSelectionTest, ARefreshRemovesOnlyTheLockOverlayAndNotTheNextChild) {
    // Level 1 opens with its lock removed, so the label becomes the button's first child, the
    // place where the lock was. The next refresh meets this open button again and must leave the
    // label alone.
    PlayerPrefs::setInt(StoredKeys::levelTwo, 1);
    open();
    Transform& button = screen->buttons[0]->transform();
    GameObject::create("label", &button);
    engine.tick(1.f / 60.f);
    ASSERT_EQ(button.childCount(), 1);
    screen->unlockLevels(1);
    engine.runGameSeconds(0.5f);
    ASSERT_EQ(button.childCount(), 1);
    EXPECT_EQ(button.getChild(0).gameObject().name, "label");
    EXPECT_TRUE(usable(1));
    EXPECT_TRUE(usable(2));
    EXPECT_FALSE(hasLock(2));
}

TEST_F(LevelSelectionTest, TheRefreshWaitsWhileTheClockIsStopped) {
    open();
    screen->unlockLevels(1);
    // The delay runs on game time: sixty frames at scale 0 add nothing to it, and it resumes once
    // the scale is back at 1.
    Time::setTimeScale(0.f);
    engine.runFrames(60);
    EXPECT_FALSE(usable(2));
    Time::setTimeScale(1.f);
    engine.runGameSeconds(0.5f);
    EXPECT_TRUE(usable(2));
}

TEST_F(LevelSelectionTest, StartingALevelSetsItAndLoads) {
    open();
    screen->startLevel(4);
    EXPECT_EQ(PlayerPositionManager::currentLevel, 4);
    EXPECT_TRUE(screen->loading->activeSelf());
}

TEST_F(LevelSelectionTest, TheTestSwitchWipesEveryStar) {
    PlayerPrefs::setInt("stars0", 3);
    PlayerPrefs::setInt("stars5", 1);
    open(true);
    // The default of -1 tells a stored 0 from a missing key: the wipe writes zeros.
    EXPECT_EQ(PlayerPrefs::getInt("stars0", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("stars5", -1), 0);
    EXPECT_EQ(starsShown(0), std::vector<bool>(3, false));
}

} // namespace
