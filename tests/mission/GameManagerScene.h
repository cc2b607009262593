/*
 * Fixture shared by the level controller tests: it builds a my::GameManager with its scene fields
 * filled and gives short ways to run time and read panels. A test calls build(), optionally with a
 * function that changes fields, then runs frames or game seconds and calls the controller. To
 * build again within one test, open an empty scene first, as the tests with case tables do.
 */
#pragma once

#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The level controller as the level scene wires it: every menu, panel and
// loading screen is an object of its own, the counters are texts.
class GameManagerScene : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("level"); }

    // Builds the controller for a level; `configure` sets scene fields before it wakes.
    template <class Configure>
    my::GameManager& build(int level, Configure configure) {
        // Static and set before the controller wakes, so that waking already sees the right level.
        PlayerPositionManager::currentLevel = level;
        engine.beginConstruction();
        auto& object = engine::GameObject::create("GameManager");
        manager = &object.addComponent<my::GameManager>();
        auto& m = *manager;
        for (auto* field : {&m.pauseMenu, &m.levelFailedMenu, &m.RevivePanel, &m.levelCompleteMenu, &m.objectiveMenu,
                            &m.timesUp, &m.restartLoading, &m.shopLoading, &m.startMenuLoading, &m.nextLevelLoading,
                            &m.nextBtn, &m.congo, &m.planeControls, &m.levelCompleteButtons, &m.ClaimButtons,
                            &m.vehicleClaimPanel, &m.vfxObject})
            *field = &inactivePanel();
        m.cashEarn = &engine::GameObject::create("cashEarn").addComponent<engine::Text>();
        m.totalCoin = &engine::GameObject::create("totalCoin").addComponent<engine::Text>();
        m.howManyLevels = 10;
        m.coinEnd = true;
        // One entry per level, indexed from zero, matching howManyLevels.
        m.levelCash = {100, 150, 200, 500, 600, 700, 800, 900, 1000, 1200};
        // Runs after the defaults, so it can replace them or use the panels, and before the
        // controller wakes.
        configure(m);
        engine.endConstruction();
        return m;
    }
    my::GameManager& build(int level = 0) {
        return build(level, [](my::GameManager&) {});
    }

    // An unset reference counts as not shown. Only the object's own flag is read, so a panel under
    // a hidden parent still counts as shown.
    static bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    void frames(int count) { engine.runFrames(count); }
    // Measured on the scaled clock, so use frames() while the time scale is zero.
    void seconds(float s) { engine.runGameSeconds(s); }

    engine::Engine engine;
    // Points at the controller of the latest build().
    my::GameManager* manager = nullptr;

private:
    engine::GameObject& inactivePanel() {
        auto& panel = engine::GameObject::create("panel" + std::to_string(panels_++));
        panel.setActive(false);
        return panel;
    }
    int panels_ = 0;
};
