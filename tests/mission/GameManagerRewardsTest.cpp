/*
 * Checks what a won level pays and what the complete screen then shows. The path runs from
 * levelComplete(), which stores the cash and starts the two counters, through the claim or the
 * doubled claim, to the offer of the next vehicle. Stored preferences hold the lasting result and
 * are checked apart from the labels, which take about a second to catch up. Level numbers count
 * from zero, so level 3 pays the fourth entry of the fixture's cash table, 500.
 */
#include "GameManagerScene.h"

#include "game/StoredKeys.h"
#include "mission/TimeManager.h"
#include "game/player.h"
#include "mission/vfxController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <climits>
#include <memory>

using namespace engine;
using my::GameManager;

namespace {

using LevelRewards = GameManagerScene;

// Every value a label showed, one entry per change.
struct LabelTrace {
    std::vector<std::string> seen;
    // Repeated values are dropped, so neighbouring entries always differ and the trace can be
    // tested for a strict rise.
    void sample(const Ref<Text>& label) {
        if (seen.empty() || seen.back() != label->text) seen.push_back(label->text);
    }
};

// A last checkpoint that is also the final objective reports the win twice.
TEST_F(LevelRewards, ASecondCompletionOfTheSameLevelPaysNothingMore) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 1200);
    auto& m = build(3);
    frames(1);
    m.levelComplete();
    m.levelComplete();
    // 1200 + 500 = 1700; a second payment would have made it 2200.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 1700);
}

TEST_F(LevelRewards, ALevelPaidIntoCashAtTheLimitLeavesItAtTheLimit) {
    // The 500 for this level would pass the int limit by 400, so the sum has to stop at INT_MAX
    // instead of wrapping to a negative balance.
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, INT_MAX - 100);
    auto& m = build(3);
    frames(1);
    m.levelComplete();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), INT_MAX);
    // 70 frames outlast the count-up, so the label is read at its final value; it must cope with
    // the limit as well.
    frames(70);
    EXPECT_EQ(m.totalCoin->text, std::to_string(INT_MAX));
}

TEST_F(LevelRewards, CompletionStoresTheCashAndCountsBothCountersUpFromZero) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 1200);
    auto& m = build(3);
    frames(1);
    m.levelComplete();
    EXPECT_TRUE(shown(m.levelCompleteMenu));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 1700);
    // The cash is already stored while the labels still stand at zero: leaving during the count-up
    // costs the player nothing.
    EXPECT_EQ(m.cashEarn->text, "0");
    EXPECT_EQ(m.totalCoin->text, "0");
    EXPECT_FALSE(m.coinEnd);

    LabelTrace earned, total;
    for (int i = 0; i < 70; ++i) {
        frames(1);
        earned.sample(m.cashEarn);
        total.sample(m.totalCoin);
    }
    EXPECT_EQ(earned.seen.back(), "500");
    EXPECT_EQ(total.seen.back(), "1700");
    EXPECT_GT(earned.seen.size(), 10u) << "counts over a second, not in one jump";
    // A total that stepped back or started over would break the rise between two neighbouring
    // entries.
    for (size_t i = 1; i < total.seen.size(); ++i) EXPECT_LT(std::stoi(total.seen[i - 1]), std::stoi(total.seen[i]));
    EXPECT_TRUE(m.coinEnd);
    EXPECT_TRUE(TimeManager::isTimerPaused);
}

TEST_F(LevelRewards, CoinTicksEveryFifthFrameUntilTheTotalHasCountedUp) {
    auto& m = build(3, [](GameManager& g) {
        auto& coin = g.gameObject().addComponent<AudioSource>();
        // Must not sound by itself on waking, as that play would be counted as a tick.
        coin.playOnAwake = false;
        coin.clip = std::make_shared<AudioClip>();
        coin.clip->name = "coin";
        coin.clip->samples.assign(44100, 0.f);
    });
    auto coinPlays = [this] {
        // The cast relies on the test engine running with the null backend, which records the
        // plays by clip name.
        const auto& backend = static_cast<NullAudioBackend&>(engine.system<AudioSystem>().backend());
        return std::count_if(backend.plays().begin(), backend.plays().end(),
                             [](const auto& play) { return play.clip == "coin"; });
    };
    frames(10);
    EXPECT_EQ(coinPlays(), 0) << "the scene starts this level with the tick ended";
    m.levelComplete();
    frames(30);
    // 30 frames at one tick per five frames make 6.
    EXPECT_EQ(coinPlays(), 6);
    frames(40);
    // 70 frames after the win the count-up is over, so the next 20 must add no play.
    const auto afterCountUp = coinPlays();
    frames(20);
    EXPECT_EQ(coinPlays(), afterCountUp);
}

TEST_F(LevelRewards, OnlyLevelsInsideTheTenPayTheirCash) {
    auto& m = build();
    // The neighbours just outside the table, 0 to 9. The key must stay absent, so not even a
    // payment of zero may be written.
    for (int level : {-1, 10}) m.cashEarned(level);
    EXPECT_FALSE(PlayerPrefs::hasKey(StoredKeys::PLAYER_CASH));
    m.cashEarned(9);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 1200);
}

TEST_F(LevelRewards, UnlockWritesTheNextLevelsFlagAndIndexAndNothingPastTheNinth) {
    auto& m = build();
    // Winning level n opens n + 1, so 8 is the last number with something to open: it writes the
    // flag and index of level 9.
    for (int number = 0; number <= 8; ++number) {
        m.unlockLevels(number);
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::unlockFlagForLevel(number + 1)), 1) << number;
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::level), number + 1) << number;
    }
    PlayerPrefs::deleteAll();
    // With the store emptied first, any key written by these numbers shows up, whatever its name.
    for (int number : {9, 10, -1}) m.unlockLevels(number);
    EXPECT_TRUE(PlayerPrefs::entries().empty());
}

TEST_F(LevelRewards, ClaimButtonsAppearTwoSecondsAfterCompletion) {
    auto& m = build(3);
    frames(1);
    m.levelComplete();
    // 1.9 and then 2.05 seconds in all: the two checks bracket the two-second delay.
    seconds(1.9f);
    EXPECT_FALSE(shown(m.ClaimButtons));
    seconds(0.15f);
    EXPECT_TRUE(shown(m.ClaimButtons));
}

TEST_F(LevelRewards, DoubledClaimPaysTheSecondShareOnceAndCountsUpToTheNewStoredCash) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 1200);
    auto& m = build(3, [](GameManager& g) {
        // The fixture leaves this button unset. ClaimButtons already exists here, because
        // configure runs after the panels are made.
        g.doubleClaimButton = &GameObject::create("DoubleClaimButton", &g.ClaimButtons->transform());
    });
    frames(1);
    m.claim2XReward();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 1200) << "nothing to double before the level is won";
    m.levelComplete();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 1700);
    seconds(2.1f);
    // Hidden by hand, so that finding them shown below proves the doubled claim brought them back.
    m.ClaimButtons->setActive(false);
    m.claim2XReward();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 2200) << "paid before the count-ups begin";
    EXPECT_EQ(m.cashEarn->text, "0");
    EXPECT_EQ(m.totalCoin->text, "0");
    EXPECT_TRUE(shown(m.ClaimButtons));
    EXPECT_FALSE(shown(m.doubleClaimButton)) << "only the plain claim remains";
    seconds(1.1f);
    // The earned label counts both shares, 500 + 500, and the total follows the stored 1200 +
    // 1000.
    EXPECT_EQ(m.cashEarn->text, "1000");
    EXPECT_EQ(m.totalCoin->text, "2200");
    m.claim2XReward();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 2200) << "a level doubles once";
}

// The complete screen after the claim: effect camera, buttons, then the next vehicle.
class ClaimScene : public LevelRewards {
protected:
    // The three lists run in parallel: name, price and picture of a vehicle share one index. A
    // vehicle counts as owned when the preference under its name is 1. A copy of the pictures is
    // kept, so that a test can tell by pointer which vehicle is on show.
    GameManager& buildWithCameras(std::vector<std::string> names, std::vector<int> prices) {
        auto catalogue = std::make_shared<player>();
        catalogue->playerNames = std::move(names);
        catalogue->playerPrice = std::move(prices);
        for (size_t i = 0; i < catalogue->playerNames.size(); ++i)
            catalogue->playerUnlockImages.push_back(std::make_shared<Sprite>());
        pictures = catalogue->playerUnlockImages;
        return build(3, [&](GameManager& g) {
            g.playerData = catalogue;
            g.mainCamera = &GameObject::create("Main Camera").addComponent<Camera>();
            auto& effects = GameObject::create("vfxCamera");
            // Off at the start, so the claim is seen to switch it on.
            effects.setActive(false);
            g.vfxCamera = &effects.addComponent<Camera>();
            g.mainCanvas = &GameObject::create("Canvas").addComponent<Canvas>();
            g.nextPlayerUnlockButton = &GameObject::create("next").addComponent<Image>();
        });
    }
    std::vector<SpritePtr> pictures;
};

TEST_F(ClaimScene, ClaimDrawsThroughTheEffectCameraThenShowsButtonsThenTheNextVehicle) {
    // Jet is owned and 5000 covers Hawk's 3000, so the walk should stop at index 1 and offer it.
    PlayerPrefs::setInt("Jet", 1);
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 5000);
    auto& m = buildWithCameras({"Jet", "Hawk", "Raptor"}, {0, 3000, 9000});
    frames(1);
    m.claim();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::tutorial), 1);
    EXPECT_FALSE(m.cashEarn->gameObject().activeSelf());
    EXPECT_FALSE(m.totalCoin->gameObject().activeSelf());
    EXPECT_FALSE(m.mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(m.vfxCamera->gameObject().activeSelf());
    EXPECT_EQ(m.mainCanvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(m.mainCanvas->worldCamera, m.vfxCamera.get());
    EXPECT_FALSE(shown(m.levelCompleteButtons)) << "the buttons come on a later step, not within the claim";

    frames(1);
    EXPECT_TRUE(shown(m.levelCompleteButtons));
    // The buttons come first; the next vehicle is not looked up until about two seconds later.
    EXPECT_FALSE(PlayerPrefs::hasKey(StoredKeys::nextUnlockPlayer));

    seconds(2.05f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::nextUnlockPlayer), 1);
    EXPECT_EQ(GameManager::nextUnlockPlayer, 1);
    EXPECT_EQ(m.nextPlayerUnlockButton->sprite, pictures[1]);
    EXPECT_TRUE(shown(m.vehicleClaimPanel));
    EXPECT_TRUE(m.mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(m.vfxCamera->gameObject().activeSelf());
    EXPECT_EQ(m.mainCanvas->renderMode, Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(m.mainCanvas->worldCamera, m.mainCamera.get());
}

TEST_F(ClaimScene, NextVehicleWalkStopsAtTheFirstNotOwnedOrTheLast) {
    // Prices are 0, 1000, 3000 and 5000. With A and B owned the walk stops at C, and cash equal to
    // the price is enough for the panel while 2999 is not. With all four owned it stops at D
    // without an offer. With A not owned it changes nothing, though 9999 would pay for any of
    // them.
    const struct {
        std::vector<int> owned;
        int cash;
        int next;  // -1: the walk changes nothing
        bool claimPanel;
    } cases[] = {{{0, 1}, 3000, 2, true}, {{0, 1}, 2999, 2, false}, {{0, 1, 2, 3}, 0, 3, false}, {{1, 2}, 9999, -1, false}};
    for (const auto& c : cases) {
        engine.openEmptyScene("level");
        PlayerPrefs::deleteAll();
        // A static, which opening a new scene does not set back; without this a case could pass on
        // the index left by the one before.
        GameManager::nextUnlockPlayer = 0;
        const std::vector<std::string> names = {"A", "B", "C", "D"};
        for (int owned : c.owned) PlayerPrefs::setInt(names[size_t(owned)], 1);
        PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, c.cash);
        auto& m = buildWithCameras(names, {0, 1000, 3000, 5000});
        m.checkWhichPlayerUnlockNext();
        if (c.next < 0) {
            EXPECT_FALSE(PlayerPrefs::hasKey(StoredKeys::nextUnlockPlayer));
            EXPECT_EQ(GameManager::nextUnlockPlayer, 0);
            EXPECT_EQ(m.nextPlayerUnlockButton->sprite, nullptr);
        } else {
            EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::nextUnlockPlayer), c.next);
            EXPECT_EQ(m.nextPlayerUnlockButton->sprite, pictures[size_t(c.next)]);
        }
        EXPECT_EQ(shown(m.vehicleClaimPanel), c.claimPanel) << c.cash;
    }
}

TEST_F(LevelRewards, StarsReplaceAnythingButAStoredThree) {
    // A stored 2 falls to 1 after a slower win, so the newest result counts and not the best,
    // except that 3 is kept.
    const struct {
        int stored;
        float timeLeft;
        int expected;
    } cases[] = {{2, 10.f, 1}, {3, 10.f, 3}, {0, 50.f, 2}, {1, 100.f, 3}};
    for (const auto& c : cases) {
        engine.openEmptyScene("level");
        engine.beginConstruction();
        auto& clock = GameObject::create("TimeManager").addComponent<TimeManager>();
        engine.endConstruction();
        // Set once the clock is awake, and no frame runs before checkStars(), so the time left is
        // exactly the one in the table.
        TimeManager::maxTime = 120.f;
        clock.timeCounter = c.timeLeft;
        auto& effects = GameObject::create("vfx").addComponent<vfxController>();
        auto& m = build(2, [&](GameManager& g) {
            g.levelNames = {"L1", "L2", "L3"};
            g.mvfxController = &effects;
        });
        PlayerPrefs::setInt("L3", c.stored);
        m.checkStars(2);
        EXPECT_EQ(PlayerPrefs::getInt("L3"), c.expected) << c.stored << " " << c.timeLeft;
        // The effect shows the stars of this run even when the stored value is kept: in the second
        // case it gets 1 while the preference stays at 3.
        EXPECT_EQ(effects.currentLevel, TimeManager::instance->givingStars());
        EXPECT_TRUE(shown(m.vfxObject));
    }
}

} // namespace
