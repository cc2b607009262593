/*
 * Works the weapon store as a player would: each test stores a balance, loads the start menu,
 * opens the store and presses controls by their scene path, then compares what is shown with what
 * the preferences hold. Buying without enough coins leads to the shortage panel, which stops the
 * game clock and offers videos as rewards; the tests follow that path through a watched video, a
 * skipped one and no network. Stored values outlast a reload of the menu, so opening it again in
 * the same test acts as a restart.
 */
#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "game/StoredKeys.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/anim/Animation.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Store.h"
#include "progression/UnsufficienctAmountPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

using namespace engine;

namespace {

// Ends in a slash because control names are appended to it directly; the shortage and consumables
// paths do not, so their users add the slash.
constexpr const char* store = "Canvas/WeaponStore/";
constexpr const char* shortage = "Overlay/Shortage/Panel";

// The main menu's Store button opens the store on a balance of coins; the player works it
// through the pointer.
class WeaponStore : public testing::Test {
protected:
    // The ad settings and the balance are put in place before the menu loads, so its start-up
    // already works with them. Calling it again within a test reloads the menu but keeps the
    // stored weapons. A failed ASSERT in here ends only this function, not the calling test.
    void open(float coins, AdsSettings ads = {}) {
        engine.system<AdSdk>().configure(std::move(ads));
        PlayerPrefs::setFloat(StoredKeys::TotalScore, coins);
        engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
        engine.runGameSeconds(2.f);  // the video network has loaded its first video
        ASSERT_TRUE(press("Canvas/MainPanel/StoreButton"));
    }
    // Returns false without running a frame when the event system refuses the press, as it does
    // for a hidden button. After a press that lands, three frames let the panels settle. They are
    // counted as frames, so this works while the game clock stands still.
    bool press(const std::string& path) {
        if (!engine.system<EventSystem>().press(sceneObject(path))) return false;
        engine.runFrames(3);
        return true;
    }
    bool pressInStore(const std::string& control) { return press(store + control); }
    // Takes the parents into account: a control inside a closed panel does not count as shown,
    // even if it is switched on itself.
    static bool shown(const std::string& path) { return sceneObject(path).activeInHierarchy(); }
    static std::string text(const std::string& path) { return sceneObject(path).getComponent<Text>()->text; }
    static float coins() { return PlayerPrefs::getFloat(StoredKeys::TotalScore); }
    static std::string wantedPicture() { return sceneObject(std::string(shortage) + "/Wanted").getComponent<Image>()->sprite->name; }
    // Counts frames at 60 to the second instead of game time, which would not advance while the
    // shortage panel holds the time scale at 0. Seven seconds are 420 frames.
    void realSeconds(float seconds) { engine.runFrames(int(seconds * 60.f)); }

    Engine engine{content::buildSettings()};
};

// Only the balance is stored beforehand, so the ownership of weapon 0 and the RepeatOnce mark must
// come from opening the store.
TEST_F(WeaponStore, AFreshStoreOwnsAndEquipsTheFirstWeaponAndPricesTheRest) {
    open(0.f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::RepeatOnce), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::weaponKey(0)), 1);
    EXPECT_TRUE(shown(std::string(store) + "WeaponStage/Pistol"));
    // The price label doubles as the weapon's state: a number while locked, "$" once owned and
    // "Selected" when equipped.
    EXPECT_EQ(text(std::string(store) + "Price"), "Selected");
    EXPECT_TRUE(shown(std::string(store) + "EquipButton"));
    EXPECT_FALSE(shown(std::string(store) + "BuyButton"));
    EXPECT_FALSE(shown(std::string(store) + "InfoPistol/LockedTitle"));
    // In the store's order, starting from the weapon after the pistol, because each pass of the
    // loop presses Next once. Seven presses reach the grenade launcher, and the eighth, after the
    // loop, must not wrap round to the pistol.
    const std::array<std::pair<const char*, const char*>, 7> rest{{{"Rifle", "400"},
                                                                   {"SMG", "700"},
                                                                   {"Shotgun", "1000"},
                                                                   {"Sniper rifle", "1500"},
                                                                   {"Rocket launcher", "2200"},
                                                                   {"Remote bomb", "2800"},
                                                                   {"Grenade launcher", "3500"}}};
    for (const auto& [name, price] : rest) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pressInStore("NextButton"));
        EXPECT_TRUE(shown(std::string(store) + "WeaponStage/" + name));
        EXPECT_FALSE(shown(std::string(store) + "WeaponStage/Pistol"));
        EXPECT_TRUE(shown(std::string(store) + "Info" + name + "/LockedTitle"));
        EXPECT_EQ(text(std::string(store) + "Price"), price);
        EXPECT_TRUE(shown(std::string(store) + "BuyButton"));
        EXPECT_FALSE(shown(std::string(store) + "EquipButton"));
    }
    ASSERT_TRUE(pressInStore("NextButton"));  // the last weapon stays on show
    EXPECT_TRUE(shown(std::string(store) + "WeaponStage/Grenade launcher"));
}

TEST_F(WeaponStore, TheExactPriceBuysAndTheBoughtWeaponIsEquippedAfterARestart) {
    // Exactly the rifle's price, so a balance equal to the price has to be enough, and 0 is left.
    open(400.f);
    ASSERT_TRUE(pressInStore("NextButton"));
    ASSERT_TRUE(pressInStore("BuyButton"));
    ASSERT_TRUE(shown(std::string(store) + "ConfirmPurchase"));
    ASSERT_TRUE(pressInStore("ConfirmPurchase/YesButton"));
    EXPECT_FLOAT_EQ(coins(), 0.f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::weaponKey(1)), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::UnlockedWeaponIndex), 1);
    EXPECT_FALSE(shown(std::string(store) + "ConfirmPurchase"));
    EXPECT_EQ(text(std::string(store) + "Price"), "$");  // owned, not yet equipped
    // Equipping also closes the store and brings the main panel back, unlike buying, which leaves
    // the store open.
    ASSERT_TRUE(pressInStore("EquipButton"));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex), 1);
    EXPECT_FALSE(shown("Canvas/WeaponStore"));
    EXPECT_TRUE(shown("Canvas/MainPanel"));

    open(0.f);  // a new start of the menu
    EXPECT_TRUE(shown(std::string(store) + "WeaponStage/Rifle"));
    EXPECT_EQ(text(std::string(store) + "Price"), "Selected");
}

TEST_F(WeaponStore, ALockedWeaponNeitherEquipsNorLeavesTheStore) {
    open(0.f);
    ASSERT_TRUE(pressInStore("NextButton"));
    EXPECT_FALSE(pressInStore("EquipButton"));  // hidden while locked
    // The hidden button cannot pass on a click, so the handler is called directly to show that it
    // refuses a locked weapon by itself.
    sceneObject("Canvas/WeaponStore").getComponent<Store>()->EquipButtonClick();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex), 0);
    EXPECT_TRUE(shown("Canvas/WeaponStore"));
}

// The shortage panel shows the picture of a request still pending, else the coins.
struct ShortageCase {
    // Key of the request flag raised before the menu opens; the test looks at its first character
    // to tell whether there is one.
    const char* pending;
    // Name of the sprite expected in the panel.
    const char* picture;
};

// googletest finds this by the argument's type, so it must stay in the same namespace as the
// struct; without it a failure would print the raw bytes.
void PrintTo(const ShortageCase& c, std::ostream* out) { *out << (*c.pending ? c.pending : "none pending"); }

class ShortagePicture : public WeaponStore, public testing::WithParamInterface<ShortageCase> {};

TEST_P(ShortagePicture, OneCoinShortOpensTheShortagePanelWhichStopsTheClockUntilClosed) {
    if (*GetParam().pending) PlayerPrefs::setInt(GetParam().pending, 1);
    // One below the rifle's price of 400, the highest whole balance that still falls short.
    open(399.f);
    ASSERT_TRUE(pressInStore("NextButton"));
    ASSERT_TRUE(pressInStore("BuyButton"));
    EXPECT_FALSE(shown(std::string(store) + "ConfirmPurchase"));
    ASSERT_TRUE(shown(shortage));
    EXPECT_EQ(wantedPicture(), GetParam().picture);
    // The shortage raises the coins flag even when another request is pending, so in the Health
    // and Gernades cases two flags are up and the older request decides the picture.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Coins), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    ASSERT_TRUE(press(std::string(shortage) + "/CloseButton"));
    EXPECT_FALSE(shown(shortage));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    // Closing clears the flag raised before the menu opened as well as the one from the shortage.
    // A flag left up would choose the wrong picture next time.
    for (auto flag : {StoredKeys::Health, StoredKeys::Gernades, StoredKeys::Coins}) EXPECT_EQ(PlayerPrefs::getInt(flag), 0);
    EXPECT_FLOAT_EQ(coins(), 399.f);
}

// googletest accepts only letters, digits and underscores in these names and no empty ones, hence
// "None" for the case with nothing pending.
INSTANTIATE_TEST_SUITE_P(Pending, ShortagePicture,
                         testing::Values(ShortageCase{"", "coin"}, ShortageCase{"Health", "healthBox"},
                                         ShortageCase{"Gernades", "grenade"}),
                         [](const auto& each) { return std::string(*each.param.pending ? each.param.pending : "None"); });

struct RewardCase {
    const char* panel;  // the shortage panel, or the store's consumables
    const char* button;
    // Preference in which the reward is stored.
    std::string_view key;
    // Chooses the getter: the coin balance is stored as a float, the item counts as ints.
    bool isFloat;
    // Also the total held afterwards, because the test starts with none of the item.
    float granted;
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.panel << c.button; }

// The tests tell the two panels apart by comparing pointers, so a case must name this constant
// itself; a literal with the same text need not have the same address.
constexpr const char* consumables = "Canvas/WeaponStore/Consumables";

class VideoReward : public WeaponStore, public testing::WithParamInterface<RewardCase> {
protected:
    static float held(const RewardCase& c) {
        return c.isFloat ? PlayerPrefs::getFloat(c.key) : float(PlayerPrefs::getInt(c.key));
    }
};

TEST_P(VideoReward, AWatchedVideoGrantsItsRewardOnceAndClosesThePanel) {
    const RewardCase& c = GetParam();
    open(0.f);
    if (c.panel == consumables) {
        ASSERT_TRUE(pressInStore("ConsumablesButton"));
    } else {
        // The rifle costs 400 and the balance is 0, so trying to buy it is the way to the shortage
        // panel.
        ASSERT_TRUE(pressInStore("NextButton"));
        ASSERT_TRUE(pressInStore("BuyButton"));
    }
    ASSERT_TRUE(press(std::string(c.panel) + "/" + c.button));
    realSeconds(7.f);  // the video plays on the real clock while the game's stands
    EXPECT_FLOAT_EQ(held(c), c.granted);
    EXPECT_FALSE(shown(shortage));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    for (auto flag : {StoredKeys::Health, StoredKeys::Gernades, StoredKeys::Coins}) EXPECT_EQ(PlayerPrefs::getInt(flag), 0);
    // Long enough for a second grant to show up: the coins case must still hold 200, not 400.
    realSeconds(7.f);
    EXPECT_FLOAT_EQ(held(c), c.granted);
}

INSTANTIATE_TEST_SUITE_P(Offers, VideoReward,
                         testing::Values(RewardCase{shortage, "HealthVideoButton", StoredKeys::HealthBoxes, false, 1.f},
                                         RewardCase{shortage, "GrenadesVideoButton", StoredKeys::TotalGernades, false, 2.f},
                                         RewardCase{shortage, "CoinsVideoButton", StoredKeys::TotalScore, true, 200.f},
                                         RewardCase{consumables, "HealthVideoButton", StoredKeys::HealthBoxes, false, 1.f},
                                         RewardCase{consumables, "GrenadesVideoButton", StoredKeys::TotalGernades, false, 2.f},
                                         RewardCase{consumables, "CoinsVideoButton", StoredKeys::TotalScore, true, 200.f}),
                         [](const auto& each) {
                             // Both panels use the same button names, so the prefix keeps the test
                             // names unique, as in ShortageHealthVideoButton and
                             // ConsumablesHealthVideoButton.
                             return std::string(each.param.panel == consumables ? "Consumables" : "Shortage") +
                                    each.param.button;
                         });

TEST_F(WeaponStore, ASkippedVideoGrantsNothingAndSaysWhy) {
    AdsSettings skipping;
    skipping.video.result = ShowResult::Skipped;
    // With a fill rate of 0 the first ad source has nothing to show, so the offer falls to the
    // video source, whose result is set to skipped.
    skipping.first.fillRate = 0.f;
    open(0.f, skipping);
    ASSERT_TRUE(pressInStore("NextButton"));
    ASSERT_TRUE(pressInStore("BuyButton"));
    ASSERT_TRUE(press(std::string(shortage) + "/CoinsVideoButton"));
    realSeconds(7.f);
    EXPECT_FLOAT_EQ(coins(), 0.f);
    EXPECT_TRUE(shown(shortage));
    EXPECT_EQ(text(std::string(shortage) + "/VideoNotice"), "Watch the video to the end to get the reward");
}

TEST_F(WeaponStore, OfflineAVideoOfferShowsTheNoNetworkPanelWhoseCloseEndsTheShortage) {
    open(0.f);
    ASSERT_TRUE(pressInStore("NextButton"));
    ASSERT_TRUE(pressInStore("BuyButton"));
    // Goes offline only after the menu has had time to load a video, so the panel must appear even
    // with one ready.
    Application::setForceOffline(true);
    ASSERT_TRUE(press(std::string(shortage) + "/GrenadesVideoButton"));
    EXPECT_TRUE(shown("Overlay/NoNetworkPanel"));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Gernades), 0);  // offline, nothing was asked for
    ASSERT_TRUE(press("Overlay/NoNetworkPanel/CloseButton"));
    EXPECT_FALSE(shown(shortage));
    ASSERT_TRUE(pressInStore("BuyButton"));
    // Takes the second way into a video, calling the panel's own method instead of pressing a
    // button; it must end in the same no-network panel.
    sceneObject("Overlay/Shortage").getComponent<UnsufficienctAmountPanel>()->WatchVide();
    EXPECT_TRUE(shown("Overlay/NoNetworkPanel"));
    ASSERT_TRUE(press("Overlay/NoNetworkPanel/CloseButton"));
    Application::setForceOffline(false);
    EXPECT_FALSE(shown("Overlay/NoNetworkPanel"));
    EXPECT_FALSE(shown(shortage));
    // The failed purchase had raised this flag, and closing the no-network panel must clear it
    // along with the shortage and restart the clock.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Coins), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(WeaponStore, OfflineTheConsumablesVideoOffersShowTheNoNetworkPanelAndAskForNothing) {
    open(0.f);
    ASSERT_TRUE(pressInStore("ConsumablesButton"));
    Application::setForceOffline(true);
    ASSERT_TRUE(press(std::string(consumables) + "/HealthVideoButton"));
    EXPECT_TRUE(shown("Overlay/NoNetworkPanel"));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Health), 0);
    ASSERT_TRUE(press("Overlay/NoNetworkPanel/CloseButton"));
    Application::setForceOffline(false);
    // Back online, the wait would bring out a request that had merely been put off; the count must
    // stay at 0.
    realSeconds(7.f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), 0);
}

TEST_F(WeaponStore, ConsumablesCostTheirShownPriceAndAShortageOpensThePanel) {
    open(250.f);
    ASSERT_TRUE(pressInStore("ConsumablesButton"));
    const std::string panel = std::string(store) + "Consumables/";
    EXPECT_EQ(text(panel + "CoinsCount"), "250");
    EXPECT_EQ(text(panel + "GrenadesCount"), "0");
    // One grenade and one health box together take 200 of the 250 coins. The 50 left do not pay
    // for a second box, so that press opens the shortage panel, raises the Health flag and leaves
    // count and balance alone.
    ASSERT_TRUE(pressInStore("Consumables/BuyGrenadeButton"));
    ASSERT_TRUE(pressInStore("Consumables/BuyHealthButton"));
    EXPECT_EQ(text(panel + "GrenadesCount"), "1");
    // The counters are named after the item's label plus "Count", which is why this path contains
    // a space.
    EXPECT_EQ(text(panel + "Health boxesCount"), "1");
    EXPECT_EQ(text(panel + "CoinsCount"), "50");
    ASSERT_TRUE(pressInStore("Consumables/BuyHealthButton"));
    EXPECT_TRUE(shown(shortage));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Health), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), 1);
    EXPECT_FLOAT_EQ(coins(), 50.f);
}

TEST_F(WeaponStore, TheWeaponOnShowTurnsAndShowsItsShotOnRequest) {
    open(0.f);
    Transform& turntable = sceneObject(std::string(store) + "WeaponStage/Pistol").transform();
    const Quaternion before = turntable.rotation();
    engine.runGameSeconds(0.5f);
    // For unit quaternions the dot product is the cosine of half the angle between them, so below
    // 0.995 means a turn of more than about 11 degrees. The absolute value is needed because a
    // quaternion and its negative are the same rotation.
    EXPECT_LT(std::abs(Quaternion::dot(before, turntable.rotation())), 0.995f);
    ASSERT_TRUE(pressInStore("InfoPistol/DemoButton"));
    EXPECT_TRUE(sceneObject(std::string(store) + "WeaponStage/Pistol/Model").getComponent<Animation>()->isPlaying("Demo"));
}

} // namespace
