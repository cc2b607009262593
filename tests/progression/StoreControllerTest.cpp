/*
 * Checks the item store's controller through what it leaves in PlayerPrefs and in its own fields.
 * Each test calls the fixture's controller(), which writes the stored counts, builds a scene
 * around a fresh StoreController and runs one frame before handing it back. The test then calls
 * one of the store's actions and compares both copies of the result, since the stored value and
 * the field have to agree.
 */
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/StoreController.h"
#include "progression/StorePanel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The item store's controller as a scene holds it, with stored counts read at its creation.
class ItemStoreOperations : public testing::Test {
protected:
    // The counts must be stored before addComponent, because the controller takes them over when
    // it is created. Later writes to the store would not reach its fields.
    StoreController& controller(float coins, int boxes = 0) {
        PlayerPrefs::setFloat(StoredKeys::TotalScore, coins);
        PlayerPrefs::setInt(StoredKeys::HealthBoxes, boxes);
        engine.openEmptyScene();
        auto& object = GameObject::create("Store");
        StoreController& store = object.addComponent<StoreController>();
        engine.runFrames(1);
        return store;
    }

    Engine engine;
};

TEST_F(ItemStoreOperations, GrenadesPricedBelowTheChargeComeFreeWhenTheChargeIsRefused) {
    StoreController& store = controller(120.f);
    auto& panel = store.gameObject().addComponent<StorePanel>();
    panel.GernadPrice = 50.f;
    panel.PurchaseGernade(2);  // 120 - 2 x 50 passes; the charge of 2 x 100 does not
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::TotalScore), 120.f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::TotalGernades), 2);
    EXPECT_EQ(store.TotalGernades, 2);
}

TEST_F(ItemStoreOperations, AHealthBoxUseTakesOneBoxWhenTheCountCoversTheAmount) {
    // The amount decides only whether the use is allowed, not how much is taken. With 3 boxes a
    // use of 2 leaves 2, while 1 box cannot cover 2 and stays.
    struct Case { int boxes, amount, left; };
    for (const Case c : {Case{0, 1, 0}, Case{3, 1, 2}, Case{3, 2, 2}, Case{1, 2, 1}}) {
        SCOPED_TRACE(std::to_string(c.boxes) + " boxes, use " + std::to_string(c.amount));
        StoreController& store = controller(0.f, c.boxes);
        store.ConsumeHealthBoxes(c.amount);
        EXPECT_EQ(store.TotalHealthPackets, c.left);
        EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), c.left);
    }
}

TEST_F(ItemStoreOperations, EarnedCoinsAreStoredAtOnceAndFeedTheHighScore) {
    StoreController& store = controller(50.f);
    store.PurchasCoins(100.f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::TotalScore), 150.f);
    // The score counts only the 100 coins earned here, while the stored total adds them to the 50
    // already there. The high score follows the score and is checked after one more frame.
    EXPECT_FLOAT_EQ(store.score, 100.f);
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::HighScore), 100.f);
}

TEST_F(ItemStoreOperations, SkipRestartsAStoppedOrSlowedClock) {
    StoreController& store = controller(0.f);
    for (float scale : {0.f, 0.25f, 1.f}) {
        Time::setTimeScale(scale);
        store.SkipBtnClick();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f) << "from " << scale;
    }
}

} // namespace
