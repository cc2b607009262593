/*
 * Drives star-effect playback through vfxController and checks what the spawned starFxController
 * shows as game time passes. The fixture hands the controller small templates that build tagged
 * objects on demand, a sequencer with three stars and a background. Tests set the style, level and
 * background, start playback, then reach the new sequencer through the static myStarFxController.
 * Only advancing the engine moves the sequence on.
 */
#include "mission/starFxController.h"
#include "mission/vfxController.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class StarEffects : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("level"); }

    // A star-effect template as content builds it: tagged root, sequencer, three stars.
    static Prefab starTemplate(float delay) {
        // The lambda copies delay because the template is run later, after starTemplate has
        // returned.
        return [delay]() -> GameObject& {
            auto& root = GameObject::create("StarFx");
            root.tag = "Effects";
            auto& sequencer = root.addComponent<starFxController>();
            sequencer.delay = delay;
            for (int i = 0; i < 3; ++i) sequencer.starFX.emplace_back(&GameObject::create("star", &root.transform()));
            return root;
        };
    }
    static Prefab background() {
        return []() -> GameObject& {
            auto& bg = GameObject::create("Bg");
            bg.tag = "Effects";
            return bg;
        };
    }
    // Reads through the static handle, so a sequencer must be live when this is called. Each
    // active star adds 1.
    static int shownStars() {
        int count = 0;
        for (const auto& star : starFxController::myStarFxController->starFX) count += star->activeSelf();
        return count;
    }
    vfxController& effects() {
        auto& fx = GameObject::create("vfx").addComponent<vfxController>();
        // The two variants differ only in delay, so reading delay back tells which one was built.
        fx.starFx03Prefabs = {starTemplate(0.5f), starTemplate(0.25f)};
        fx.bgFxPrefabs = {background(), background()};
        return fx;
    }

    Engine engine;
};

TEST_F(StarEffects, SequencerShowsStarsDelayApartAndEnds) {
    auto& fx = effects();
    fx.currentStarImage = 2;
    fx.currentLevel = 2;
    fx.PlayStarFX();
    auto& sequencer = *starFxController::myStarFxController;
    EXPECT_EQ(sequencer.ea, 2);
    engine.tick(0.f);  // first frame: every star hidden, the delay starts
    EXPECT_EQ(shownStars(), 0);
    // With a delay of 0.5 the checks fall at 0.45 s (no star), 0.75 s (one), 1.25 s (two) and 1.75
    // s. The end comes one further delay after the last star.
    engine.runGameSeconds(0.45f);
    EXPECT_EQ(shownStars(), 0);
    engine.runGameSeconds(0.3f);
    EXPECT_EQ(shownStars(), 1);
    engine.runGameSeconds(0.5f);
    EXPECT_EQ(shownStars(), 2);
    EXPECT_FALSE(sequencer.isEnd);
    engine.runGameSeconds(0.5f);
    EXPECT_TRUE(sequencer.isEnd);
    EXPECT_EQ(shownStars(), 2);

    engine.system<InputSystem>().setKey(KeyCode::DownArrow, true);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(shownStars(), 0) << "down arrow plays the sequence again";
    EXPECT_FALSE(sequencer.isEnd);
}

TEST_F(StarEffects, ZeroStarsEndAfterOneDelayWithoutAStar) {
    auto& fx = effects();
    fx.currentStarImage = 2;
    fx.currentLevel = 0;
    fx.PlayStarFX();
    engine.tick(0.f);
    engine.runGameSeconds(0.6f);
    EXPECT_TRUE(starFxController::myStarFxController->isEnd);
    EXPECT_EQ(shownStars(), 0);
}

TEST_F(StarEffects, PlayingAgainRemovesThePreviousEffectsAndUsesTheChosenVariant) {
    auto& fx = effects();
    fx.currentStarImage = 2;
    fx.currentBgFx = 1;
    fx.PlayStarFX();
    engine.tick(0.f);
    fx.ChangedStarFX(1);
    EXPECT_EQ(fx.DesStarFxObjs.size(), 2u);
    engine.tick(0.f);
    // Two hits mean one star root and one background, so nothing from the first playback is left.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Effects").size(), 2u);
    EXPECT_FLOAT_EQ(starFxController::myStarFxController->delay, 0.25f);
}

TEST_F(StarEffects, AStyleOutsideTheFivePlaysOnlyTheBackground) {
    auto& fx = effects();
    fx.currentBgFx = 1;
    fx.currentLevel = 3;
    // Styles run from 0 to 4, so 5 and -1 are the nearest values outside on each side.
    for (int style : {5, -1}) {
        fx.ChangedStarImage(style);
        engine.tick(0.f);
        const auto found = GameObject::findGameObjectsWithTag("Effects");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front()->name, "Bg");
        EXPECT_FALSE(starFxController::myStarFxController);
    }
}

} // namespace
