/*
 * Checks the widgets that show and store the settings: a sound toggle, the quality buttons, a
 * panel of dropdowns, the music object kept between menu scenes and the game mode buttons. Values
 * that a widget reads at start are stored before the scene loads; the test then acts on the widget
 * and compares its state with the preferences. The toggle stores the opposite of what it shows, 1
 * for off and 0 for on.
 */
#include "SceneFlowFixture.h"

#include "frontend/GameModeCotroller.h"
#include "frontend/MusicManager.h"
#include "frontend/QUALITYTAKER.h"
#include "frontend/SettingController.h"
#include "frontend/SettingPanel.h"
#include "frontend/buttonPressed.h"
#include "frontend/toggleManager.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

#include <utility>

using namespace engine;

namespace {

class SettingsWidgets : public SceneFlowFixture {
protected:
    toggleManager* toggle = nullptr;

    // Only registers the builder, so toggle stays null until start(2). sceneState is the position
    // saved in the scene, which a stored 1 overrides.
    void withToggle(bool sceneState) {
        builders[2] = [this, sceneState] {
            auto& object = GameObject::create("SoundToggle");
            object.addComponent<Toggle>().setIsOn(sceneState);
            toggle = &object.addComponent<toggleManager>();
            toggle->on = &GameObject::create("On", &object.transform());
            toggle->off = &GameObject::create("Off", &object.transform());
            toggle->toggleName = "Sound";
            // Connected last, so the setIsOn() above does not reach toggleImage() before the
            // manager has its images and key name. The listener copies the pointer and so stays
            // tied to this manager even if the member changes later.
            object.getComponent<Toggle>()->onValueChanged.addListener([t = toggle](bool) { t->toggleImage(); });
        };
    }
};

// The scene says on but the stored 1 says off, and the stored value wins. Moving the toggle to off
// at start must not flip the key; switching it on by hand then writes 0.
TEST_F(SettingsWidgets, AToggleWhoseKeyHoldsOneStartsOffAndKeepsOneStored) {
    PlayerPrefs::setInt("Sound", 1);
    withToggle(true);
    start(2);
    engine().runFrames(1);
    EXPECT_FALSE(toggle->myToggle->isOn());
    EXPECT_FALSE(toggle->on->activeSelf());
    EXPECT_TRUE(toggle->off->activeSelf());
    EXPECT_EQ(PlayerPrefs::getInt("Sound"), 1);

    toggle->myToggle->setIsOn(true);  // the player switches sound on
    EXPECT_EQ(PlayerPrefs::getInt("Sound"), 0);
    EXPECT_TRUE(toggle->on->activeSelf());
}

TEST_F(SettingsWidgets, AKeyHoldingZeroLeavesTheSceneStateAndStoresIt) {
    withToggle(false);
    start(2);
    engine().runFrames(1);
    EXPECT_FALSE(toggle->myToggle->isOn());
    // The test stores no Sound value itself, so this 1 was written from the toggle's off position.
    // A missing key would read as -1.
    EXPECT_EQ(PlayerPrefs::getInt("Sound", -1), 1);
}

TEST_F(SettingsWidgets, QualityButtonsPressTheStoredLevelAndNoneForALevelSetByHand) {
    QUALITYTAKER* taker = nullptr;
    builders[2] = [&] {
        GameObject::create("SettingController").addComponent<SettingController>();
        taker = &GameObject::create("Quality").addComponent<QUALITYTAKER>();
        buttonPressed* buttons[3];
        GameObject* marks[3];
        for (int i = 0; i < 3; ++i) {
            buttons[i] = &GameObject::create("Button").addComponent<buttonPressed>();
            marks[i] = &GameObject::create("Mark");
            marks[i]->setActive(false);
        }
        taker->low = buttons[0], taker->medium = buttons[1], taker->high = buttons[2];
        taker->one = marks[0], taker->two = marks[1], taker->three = marks[2];
    };
    // 5 matches none of the levels 0 to 2, so no button is pressed and no mark is shown, and the
    // stored 5 is left as it is.
    PlayerPrefs::setInt("Quality", 5);
    start(2);
    engine().runFrames(1);
    EXPECT_FALSE(taker->low->pressed || taker->medium->pressed || taker->high->pressed);
    EXPECT_FALSE(taker->one->activeSelf() || taker->two->activeSelf() || taker->three->activeSelf());
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 5);

    // Medium is level 1: the press marks its button and the second mark, releases the other two
    // buttons and stores 1 over the 5.
    taker->MediumButton();
    EXPECT_TRUE(taker->medium->pressed);
    EXPECT_FALSE(taker->low->pressed || taker->high->pressed);
    EXPECT_TRUE(taker->two->activeSelf());
    EXPECT_EQ(taker->qualityIndex, 1);
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 1);
}

TEST_F(SettingsWidgets, PanelDropdownsShowAndStoreTheChoices) {
    SettingPanel* panel = nullptr;
    builders[2] = [&] {
        auto& main = GameObject::create("MainPanel");
        main.setActive(false);
        panel = &GameObject::create("SettingPanel").addComponent<SettingPanel>();
        panel->mainPanel = &main;
        auto dropdown = [](const char* name) {
            auto& d = GameObject::create(name).addComponent<Dropdown>();
            // Three options make indices 0 to 2 available, which the stored Difficulty of 2 and
            // the Quality choice of 2 need.
            d.options = {"a", "b", "c"};
            return &d;
        };
        panel->SoundOnoffDropDown = dropdown("Sound");
        panel->MusicOnOffDropDown = dropdown("Music");
        panel->QualityDropDown = dropdown("Quality");
        panel->DifficultyDropDown = dropdown("Difficulty");
    };
    PlayerPrefs::setInt("Music", 1);
    PlayerPrefs::setInt("Difficulty", 2);
    start(2);
    // No frame is run between start(2) and these checks, so the panel has to fill its dropdowns
    // while the scene loads.
    EXPECT_EQ(panel->MusicOnOffDropDown->value(), 1);
    EXPECT_EQ(panel->DifficultyDropDown->value(), 2);
    panel->QualityDropDown->setValue(2);
    // Nothing here connects the dropdown to the panel, so the test makes the call itself; it
    // stores the dropdown's current value.
    panel->QualityIndex();
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 2);
    panel->BackBtn();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->mainPanel->activeSelf());
}

TEST_F(SettingsWidgets, MusicObjectLivesThroughTheMenuScenesAndGoesAboveIndexFive) {
    // Each of these scenes brings a music object of its own, so the later copies must remove
    // themselves for the first to remain the only one. Scene 6 builds none, and there the kept
    // object has to go as well.
    for (int i : {0, 2, 5})
        builders[size_t(i)] = [] { GameObject::create("Music").addComponent<MusicManager>(); };
    start(0);
    engine().runFrames(2);
    MusicManager* first = MusicManager::instance.get();
    for (int index : {2, 5}) {
        SceneManager::loadScene(index);
        engine().runFrames(3);
        EXPECT_EQ(MusicManager::instance.get(), first) << index;
        EXPECT_EQ(findObjectsOfType<MusicManager>().size(), 1u) << index;
    }
    SceneManager::loadScene(6);
    engine().runFrames(3);
    EXPECT_FALSE(MusicManager::instance);
    EXPECT_TRUE(findObjectsOfType<MusicManager>().empty());
}

// Placed on no screen: nothing reads "GameMode"; the buttons still store it as specified.
TEST_F(SettingsWidgets, TheAloneAndTeamButtonsStoreTheGameMode) {
    start(2);
    auto& mode = GameObject::create("GameMode").addComponent<GameModeCotroller>();
    // Team comes first, so the 0 of AloneGameMode has to replace a stored 1 and cannot be mistaken
    // for a key that was never written.
    for (const auto& [press, stored] : {std::pair{&GameModeCotroller::TeamGameMode, 1},
                                        std::pair{&GameModeCotroller::AloneGameMode, 0}}) {
        (mode.*press)();
        EXPECT_EQ(PlayerPrefs::getInt("GameMode", -1), stored);
    }
}

} // namespace
