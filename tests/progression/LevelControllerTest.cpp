/*
 * Builds a level selection screen around a page carousel and checks which levels it opens, where
 * the carousel starts and what choosing a level stores. open() lays out ten buttons with hidden
 * locks; LevelController then reads the difficulty and its unlock counter from PlayerPrefs, at
 * creation and again on later frames, and sets buttons and locks from them. Values have to be
 * stored before open() to affect the starting page. openLevels() counts the result, and the probe
 * shows what was stored when the weapon panel opened.
 */
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/ScrollSnap.h"
#include "progression/LevelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// What the weapon selection finds stored when it opens.
class OpeningProbe : public Behaviour {
public:
    int equipped = -1;
    // Runs when the panel is activated and so captures the stored index at that moment; -1 remains
    // if the panel was not opened.
    void onEnable() override { equipped = PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, -1); }
};

// Ten level buttons on carousel pages, each with its lock image, between the difficulty
// panel and the weapon selection.
class ShooterLevelSelect : public testing::Test {
protected:
    void open() {
        engine.openEmptyScene();
        // Components start once construction ends, so LevelController finds its lists, panels and
        // carousel filled in.
        engine.beginConstruction();
        auto& canvas = GameObject::create("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        auto& panel = GameObject::create("LevelSelect", &canvas.transform());
        panel.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {}, {600.f, 300.f});
        snap = &panel.addComponent<ScrollSnap>();
        auto& content = GameObject::create("Content", &panel.transform());
        snap->content = &content.addComponent<RectTransform>();
        select = &panel.addComponent<LevelController>();
        select->MaxLevel = 10;
        select->_HorizontalScrollSnap = snap;
        select->LevelSelecPanel = &panel;
        select->GameDifficultyPanel = &hidden("DifficultyPanel");
        select->WeaponSelectionPanel = &hidden("WeaponPanel");
        // Added to a panel that is already inactive, so onEnable waits until LevelIndex() opens
        // it.
        probe = &select->WeaponSelectionPanel->addComponent<OpeningProbe>();
        for (int level = 1; level <= 10; ++level) {
            auto& button = GameObject::create("Level" + std::to_string(level), &content.transform());
            button.addComponent<RectTransform>();
            button.addComponent<Button>();
            select->LevelButtons.push_back(&button);
            select->LockImages.push_back(&hidden("Lock", &button));
        }
        engine.endConstruction();
    }
    static GameObject& hidden(const char* name, GameObject* parent = nullptr) {
        auto& object = GameObject::create(name, parent ? &parent->transform() : nullptr);
        object.setActive(false);
        return object;
    }
    // The levels a player can choose: interactable, with no lock on them.
    int openLevels() const {
        int open = 0;
        for (size_t i = 0; i < select->LevelButtons.size(); ++i) {
            const bool usable = select->LevelButtons[i]->getComponent<Button>()->interactable;
            // A button and its lock must agree, so a mismatch fails whichever test is counting.
            EXPECT_EQ(usable, !select->LockImages[i]->activeSelf()) << "level " << i + 1;
            if (usable) ++open;
        }
        return open;
    }

    Engine engine;
    LevelController* select = nullptr;
    ScrollSnap* snap = nullptr;
    OpeningProbe* probe = nullptr;
};

TEST_F(ShooterLevelSelect, FirstVisitOnAFreshStoreOpensLevelOneOfEveryDifficultyOnce) {
    open();
    EXPECT_EQ(openLevels(), 0);  // at creation every counter is still 0
    EXPECT_EQ(snap->startingScreen, -1);
    engine.runFrames(1);
    EXPECT_TRUE(Log::contains("Code lin Start"));
    EXPECT_TRUE(Log::contains("DontRepeate=1"));
    for (std::string_view counter : StoredKeys::unlockCounters) EXPECT_EQ(PlayerPrefs::getInt(counter), 1) << counter;
    // The starting page was worked out from a counter of 0 (0 - 1 = -1) before the first frame
    // raised the counters to 1, and it is not worked out again.
    EXPECT_EQ(snap->startingScreen, -1);
    EXPECT_EQ(snap->currentPage(), 0);  // the carousel takes -1 as its first page
    EXPECT_EQ(openLevels(), 1);

    // A later visit leaves the counters as the won levels left them.
    PlayerPrefs::setInt(StoredKeys::EasyLevelUnlock, 3);
    Log::clear();
    open();
    engine.runFrames(1);
    EXPECT_FALSE(Log::contains("Code lin Start"));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::EasyLevelUnlock), 3);
    EXPECT_EQ(openLevels(), 3);
}

// value is stored under counter; open, levelID and page are the expected results. Pages count from
// 0, so a counter of 2 gives levelID 2 and page 1, while 12 opens ten buttons and is limited to
// levelID 10, page 9.
struct CounterCase {
    int difficulty;
    std::string_view counter;
    int value;
    int open;
    int levelID;
    int page;
    const char* logged;
};

TEST_F(ShooterLevelSelect, TheChosenDifficultysCounterOpensLevelsAndPicksTheStartingPage) {
    for (const CounterCase c : {
             CounterCase{0, StoredKeys::EasyLevelUnlock, 2, 2, 2, 1, "case==1"},
             CounterCase{1, StoredKeys::MediamLevelUnlock, 4, 4, 4, 3, "case==2"},
             // Every button opens before levelID is limited to MaxLevel.
             CounterCase{2, StoredKeys::HardLevelUnlock, 12, 10, 10, 9, "case==3"},
         }) {
        PlayerPrefs::deleteAll();
        // Marks the first visit as done; otherwise the first frame would set the counters below to
        // 1.
        PlayerPrefs::setInt(StoredKeys::DontRepeate, 1);
        PlayerPrefs::setInt(StoredKeys::Difficulty, c.difficulty);
        PlayerPrefs::setInt(c.counter, c.value);
        // 7 differs from each expected count, so reading the wrong counter would show.
        for (std::string_view other : StoredKeys::unlockCounters)
            if (other != c.counter) PlayerPrefs::setInt(other, 7);
        // Lines logged by an earlier case could otherwise satisfy the checks below.
        Log::clear();
        open();
        engine.runFrames(1);
        EXPECT_EQ(openLevels(), c.open) << c.counter;
        EXPECT_EQ(select->levelID, c.levelID) << c.counter;
        EXPECT_EQ(snap->currentPage(), c.page) << c.counter;
        EXPECT_TRUE(Log::contains(c.logged)) << c.counter;
        EXPECT_TRUE(Log::contains("code run time==" + std::to_string(c.open - 1))) << c.counter;
    }
}

TEST_F(ShooterLevelSelect, AnUnknownDifficultyLeavesTheButtonsAndARaisedCounterShowsNextFrame) {
    PlayerPrefs::setInt(StoredKeys::DontRepeate, 1);
    PlayerPrefs::setInt(StoredKeys::Difficulty, 3);
    PlayerPrefs::setInt(StoredKeys::EasyLevelUnlock, 2);
    open();
    engine.runFrames(1);
    EXPECT_EQ(openLevels(), 10);  // as the scene built them
    EXPECT_EQ(select->levelID, 0);

    // No new open() is needed: the next frame sets the buttons again from the difficulty and
    // counter then stored.
    PlayerPrefs::setInt(StoredKeys::Difficulty, 0);
    engine.runFrames(1);
    EXPECT_EQ(openLevels(), 2);
    PlayerPrefs::setInt(StoredKeys::EasyLevelUnlock, 5);
    engine.runFrames(1);
    EXPECT_EQ(openLevels(), 5);
}

// Levels 3, 6 and 8 hand out the weapon numbered level - 1: level 6 stores weapon 5 as owned and
// equips it. A weapon already owned is equipped at level 4 but not at level 7, and levels 1 and 9
// hand out nothing.
struct HandoutCase {
    int level;
    int ownedBefore;  // weapon owned before the choice, -1 for none
    int equipped;     // "SlectedWeaponIndex" after the choice
    int ownedAfter;   // weapon owned after the choice, -1 for none
};

TEST_F(ShooterLevelSelect, ChoosingALevelStoresItMovesOnAndHandsOutItsWeapon) {
    for (const HandoutCase c : {
             HandoutCase{1, -1, 0, -1},
             HandoutCase{3, -1, 2, 2},
             HandoutCase{4, 3, 3, 3},  // owned: still equipped
             HandoutCase{6, -1, 5, 5},
             HandoutCase{7, 6, 0, 6},  // owned: the equipped weapon stays
             HandoutCase{8, -1, 7, 7},
             HandoutCase{9, -1, 0, -1},
         }) {
        PlayerPrefs::deleteAll();
        PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, 0);
        if (c.ownedBefore >= 0) PlayerPrefs::setInt(StoredKeys::weaponKey(c.ownedBefore), 1);
        open();
        engine.runFrames(1);
        select->LevelIndex(c.level);
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::LevelNumber), c.level);
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex), c.equipped) << "level " << c.level;
        // Covers the other weapons too; an ownedAfter of -1 matches none of them, so each must
        // read 0.
        for (int weapon = 1; weapon <= 8; ++weapon)
            EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::weaponKey(weapon)), weapon == c.ownedAfter ? 1 : 0)
                << "level " << c.level << " weapon " << weapon;
        EXPECT_TRUE(select->WeaponSelectionPanel->activeSelf());
        // The panel must open after the hand-out: for level 3 the probe would hold 0 instead of 2
        // if it opened before the weapon was stored.
        EXPECT_EQ(probe->equipped, c.equipped) << "the weapon selection opened before the hand-out";
        EXPECT_FALSE(select->LevelSelecPanel->activeSelf());
    }
}

} // namespace
