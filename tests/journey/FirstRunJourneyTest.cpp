#include "../app/ScriptText.h"

#include "content/AircraftCatalogue.h"
#include "content/BuildSettings.h"
#include "game/StoredKeys.h"
#include "mission/tutorialManager.h"
#include "progression/vehicleLockManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float frameSeconds = 1.f / 60.f;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Outlives the scene loads and notes each hand of each scene as it comes up, with whether
// its picture lies over the control it points at (the control it is placed on).
class HandWatcher : public Behaviour {
public:
    struct Sighting {
        int hand;
        std::string scene;
        bool overControl;
    };
    std::vector<Sighting> sightings;

    void lateUpdate() override {
        tutorialManager* hands = tutorialManager::instance.get();
        if (!hands) return;
        std::set<const GameObject*> up;
        for (size_t i = 0; i < hands->tutorial.size(); ++i) {
            const GameObject* hand = hands->tutorial[i].get();
            if (!hand || !hand->activeInHierarchy()) continue;
            up.insert(hand);
            if (!shown_.contains(hand)) sightings.push_back({int(i), SceneManager::activeScene().name(), overItsControl(*hand)});
        }
        shown_ = std::move(up);
    }

private:
    static bool overItsControl(const GameObject& hand) {
        const auto* picture = hand.getComponent<RectTransform>();
        const Transform* control = hand.transform().parent();
        const auto* area = control ? control->gameObject().getComponent<RectTransform>() : nullptr;
        return picture && area && overlap(picture->screenRect(), area->screenRect());
    }

    std::set<const GameObject*> shown_;
};

// From the main menu's Play to the claim of level one, as a player goes: each screen is
// given time for its hand, and the bot flies the level.
const std::string playToClaim = R"(wait 6
expect scene Garage
wait 1.5
press Canvas/Controls/PlayButton
wait 2
expect scene levelSelection
wait 1
press Canvas/Levels/Content/Level1/Button
wait 8
expect scene level
fly
wait 2.5
press Canvas/CompleteMenu/ClaimButtons/ClaimButton
)";

// A new player from the consent screen on, and home to the menu after the claim.
const std::string firstRun = R"(expect scene consent
press Canvas/PrivacyPanel/AcceptButton
wait 2.1
expect scene splash
wait 4.1
expect scene startMenu
wait 1
press Canvas/MainPanel/PlayButton
)" + playToClaim + R"(expect pref tutorial 1
wait 5.5
press Canvas/CompleteMenu/Buttons/HomeButton
wait 6
expect scene startMenu
)";

class FirstRunJourney : public testing::Test {
protected:
    FirstRunJourney() {
        Screen::setSize(1280, 720);
        engine.loadSceneNow(0);
        auto& object = GameObject::create("HandWatcher");
        dontDestroyOnLoad(object);
        watcher = &object.addComponent<HandWatcher>();
    }

    // The failure message, or "" when every expectation held.
    std::string run(const std::string& text) { return runScriptText(engine, frameSeconds, text); }

    Engine engine{content::buildSettings()};
    HandWatcher* watcher = nullptr;
};

// Hand 8 needs the cash for the second aircraft, which a new player only has when given it.
TEST_F(FirstRunJourney, WithCashForTheSecondAircraftTheHangarShowsItAndPointsAtBuy) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, aircraftCatalogue()[1].price);
    engine.loadSceneNow(SceneManager::buildIndexOf("Garage"));
    ASSERT_EQ(run("wait 1.2\n"), "");
    ASSERT_EQ(watcher->sightings.size(), 1u);
    EXPECT_EQ(watcher->sightings.front().hand, 8);
    EXPECT_TRUE(watcher->sightings.front().overControl);
    EXPECT_EQ(findObjectOfType<vehicleLockManager>()->index, 1);
}

TEST_F(FirstRunJourney, TheHandsLeadANewPlayerToTheFirstClaimAndNeverShowAgain) {
    ASSERT_EQ(run(firstRun), "");
    std::vector<int> order;
    for (const auto& seen : watcher->sightings) {
        if (order.empty() || order.back() != seen.hand) order.push_back(seen.hand);
        EXPECT_TRUE(seen.overControl) << "hand " << seen.hand << " in " << seen.scene;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::tutorial, 0), 1);

    watcher->sightings.clear();
    // The same way again once the guidance is done, when Play asks which missions first.
    ASSERT_EQ(run("wait 1\npress Canvas/MainPanel/PlayButton\nframes 3\npress Canvas/ModePanel/FlightButton\n" +
                  playToClaim + "wait 1\n"),
              "");
    EXPECT_TRUE(watcher->sightings.empty()) << "hand " << watcher->sightings.front().hand << " in "
                                            << watcher->sightings.front().scene;
}

} // namespace
