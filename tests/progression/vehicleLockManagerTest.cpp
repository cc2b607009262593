/*
 * Tests the hangar where aircraft, paints and upgrades are bought, by calling its button handlers
 * and reading back PlayerPrefs, the panels and the texts. A test first stores cash and flags, then
 * calls open(), which builds the whole scene by hand and runs one tick, so the hangar starts from
 * those values. Purchases write cash, ownership and upgrade steps to the store under keys made
 * from the aircraft's name. playGame() finally hands the chosen aircraft, paint and stats to the
 * static fields of TruckSwitchManager, where the tests read them.
 */
#include "game/StoredKeys.h"
#include "mission/TruckSwitchManager.h"
#include "game/player.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/vehicleLockManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Two aircraft with three paints each; the starter's tables are long enough that
// only the caps stop its speed and power.
class HangarTest : public testing::Test {
protected:
    static constexpr int bravoPrice = 1200;

    // Call this after storing cash and flags, because the opening selection, the locks and the
    // cash text depend on them. It can be called again within a test; it then builds a new scene
    // and repoints hangar, so references to the earlier one must not be kept.
    void open() {
        engine.openEmptyScene();
        engine.beginConstruction();
        hangar = &GameObject::create("hangar").addComponent<vehicleLockManager>();
        auto catalogue = std::make_shared<player>();
        catalogue->playerNames = {"Alpha", "Bravo"};
        catalogue->playerPrice = {0, bravoPrice};
        // The catalogue supplies names and prices by index, so its lists must run in the same
        // order as cars.
        hangar->playerData = catalogue;
        hangar->cars = {vehicle("Alpha", 0.5f, 30.f, 300.f), vehicle("Bravo", 0.6f, 40.f, 400.f)};
        Vehicle& alpha = hangar->cars[0];
        // The caps are picked to fit the step sizes. Speed goes from 0.5 to about 0.55 and power
        // from 30 to 33 in five steps, well before the eight prices run out. Damage is the
        // reverse: after two steps it stands at 360, below its cap of 450, with no price left.
        alpha.maxUpGradableSpeed = 0.55f;
        alpha.maxUpGradablePower = 33.f;
        alpha.maxUpGradableDamage = 450.f;
        alpha.speedUpGradePrizes = alpha.powerUpGradePrizes = {10, 10, 10, 10, 10, 10, 10, 10};
        alpha.damageUpGradePrizes = {50, 70};
        for (int i = 0; i < 2; ++i) {
            GameObject& button = GameObject::create("car button " + std::to_string(i));
            // The order of creation matters: the name becomes child 0 and the price child 1, and
            // buttonText() and priceShown() look them up by these indices.
            GameObject::create("name", &button.transform()).addComponent<Text>();
            GameObject::create("price", &button.transform()).addComponent<Text>();
            hangar->allPlayersButton.push_back(&button.addComponent<Button>());
            hangar->allPlayersButtonOutline.push_back(part("outline " + std::to_string(i), false));
        }
        hangar->plyerCash = &GameObject::create("cash").addComponent<Text>();
        hangar->remaingCash = &GameObject::create("missing").addComponent<Text>();
        hangar->askedPrice = &GameObject::create("asked").addComponent<Text>();
        hangar->speedStepPrice = &GameObject::create("speed price").addComponent<Text>();
        hangar->powerStepPrice = &GameObject::create("power price").addComponent<Text>();
        hangar->damageStepPrice = &GameObject::create("damage price").addComponent<Text>();
        // This panel is created active, so a test that finds it inactive also proves that the
        // hangar closed it. The panels made with false below start hidden and prove the opposite
        // when they appear.
        hangar->outOfCash = part("out of cash");
        hangar->truckHolder = part("trucks");
        hangar->buyBTN = part("buy");
        hangar->playBTN = part("play");
        hangar->textureBar = part("paints");
        hangar->textureBuyButton = part("paint buy");
        hangar->upGradePanel = part("upgrades");
        hangar->AllUpGradePanel = part("all upgraded", false);
        hangar->nextLoading = part("next loading", false);
        hangar->backLoaing = part("back loading", false);
        hangar->speedSlider = slider();
        hangar->powerSlider = slider();
        hangar->damageSlider = slider();
        engine.endConstruction();
        // One tick lets the hangar do its opening work, so tests see the first selection already
        // shown.
        engine.tick(1.f / 60.f);
    }

    // Builds one aircraft with its model, stat texts and three paints. A paint's index is shared
    // by mySprite, textureHolder and texturePrice, so the three lists must stay the same length
    // and in the same order.
    Vehicle vehicle(const std::string& name, float speed, float power, float damage) {
        Vehicle car;
        car.Name = "scene name " + name;  // replaced by the catalogue's
        car.CarObject = &GameObject::create(name + " model");
        car.mainMaterial = std::make_shared<Material>();
        car.speed = speed;
        car.power = power;
        car.damage = damage;
        car.currentSpeed = &GameObject::create(name + " speed").addComponent<Text>();
        car.currentPower = &GameObject::create(name + " power").addComponent<Text>();
        car.currentDamage = &GameObject::create(name + " damage").addComponent<Text>();
        for (const char* paint : {"Classic", "Sky", "Racing"}) {
            auto texture = std::make_shared<Texture>(1, 1);
            car.mySprite.push_back(Sprite::fromTexture(texture));
            // The swatch's name is part of the ownership key: the aircraft's name followed by the
            // swatch's name gives keys such as AlphaAlphaSky. Renaming a swatch here breaks the
            // keys that the tests read.
            GameObject& swatch = GameObject::create(name + paint);
            // The lock badge must be the swatch's first child and the price the badge's first
            // child, since paintLocked() and the price check find them by position.
            GameObject& badge = GameObject::create("lock", &swatch.transform());
            GameObject::create("price", &badge.transform()).addComponent<Text>();
            car.textureHolder.push_back(&swatch.addComponent<Image>());
        }
        // Paint 0 costs nothing and is owned from the start; the other two have to be bought.
        car.texturePrice = {0, 100, 200};
        return car;
    }
    static GameObject* part(const std::string& name, bool active = true) {
        GameObject& object = GameObject::create(name);
        object.setActive(active);
        return &object;
    }
    static Slider* slider() {
        Slider& s = GameObject::create("slider").addComponent<Slider>();
        // The maximum lies above the stats used here, of which the highest cap is 450, so a slider
        // can show them unchanged.
        s.maxValue = 1000.f;
        return &s;
    }

    // The whole store as text, to show that nothing changed.
    static std::string storeSnapshot() {
        // Keys are included along with values, so an added or removed entry shows up as well as a
        // changed one.
        std::string all;
        for (const auto& e : PlayerPrefs::entries()) all += e.key + "=" + e.value + ";";
        return all;
    }
    static int cash() { return PlayerPrefs::getInt(StoredKeys::PLAYER_CASH); }
    static void setCash(int amount) { PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, amount); }
    static float stored(const std::string& key) { return PlayerPrefs::getFloat(key); }
    const Vehicle& car(int i) const { return hangar->cars[size_t(i)]; }
    std::string buttonText(int i, int child) const {
        return hangar->allPlayersButton[size_t(i)]->transform().getChild(child).gameObject().getComponent<Text>()->text;
    }
    bool priceShown(int i) const {
        return hangar->allPlayersButton[size_t(i)]->transform().getChild(1).gameObject().activeSelf();
    }
    // A paint counts as locked when its badge is visible, so this checks what the player sees and
    // not the stored ownership.
    bool paintLocked(int car, int paint) const {
        return hangar->cars[size_t(car)].textureHolder[size_t(paint)]->transform().getChild(0).gameObject().activeSelf();
    }

    Engine engine;
    vehicleLockManager* hangar = nullptr;
};

// Opening with nothing stored must give the first aircraft to the player and store its base stats.
// Seeding happens when an aircraft is shown, not for the whole list: AlphaoneTime is set after
// opening, while BravooneTime is still missing. Paint ownership is different, as Bravo's first
// paint is stored before Bravo is ever shown.
TEST_F(HangarTest, AnEmptyStoreOwnsTheStarterAndSeedsItsStatsWhenShown) {
    open();
    EXPECT_EQ(PlayerPrefs::getInt("Alpha"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("Bravo"), 0);
    EXPECT_FALSE(car(0).isLocked);
    EXPECT_TRUE(car(1).isLocked);
    EXPECT_EQ(buttonText(0, 0), "Alpha");
    EXPECT_EQ(buttonText(1, 1), "1200");
    EXPECT_FALSE(priceShown(0));
    EXPECT_TRUE(priceShown(1));
    EXPECT_EQ(hangar->plyerCash->text, "0");
    EXPECT_EQ(hangar->index, 0);
    EXPECT_TRUE(hangar->playBTN->activeSelf());
    EXPECT_FALSE(hangar->buyBTN->activeSelf());
    EXPECT_TRUE(car(0).CarObject->activeSelf());
    EXPECT_FALSE(car(1).CarObject->activeSelf());

    EXPECT_EQ(PlayerPrefs::getInt("AlphaoneTime"), 1);
    EXPECT_EQ(stored("Alphaspeed"), 0.5f);
    EXPECT_EQ(stored("Alphapower"), 30.f);
    EXPECT_EQ(car(0).currentSpeed->text, "0.5");
    EXPECT_EQ(car(0).currentDamage->text, "300");
    EXPECT_EQ(hangar->powerSlider->value(), 30.f);
    EXPECT_FALSE(PlayerPrefs::hasKey("BravooneTime"));  // not shown yet
    // First paint of every aircraft is owned; the others are locked.
    EXPECT_EQ(PlayerPrefs::getInt("AlphaAlphaClassic"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("BravoBravoClassic"), 1);
    EXPECT_FALSE(paintLocked(0, 0));
    EXPECT_TRUE(paintLocked(0, 1));
    EXPECT_EQ(car(0).textureHolder[1]->transform().getChild(0).getChild(0).gameObject().getComponent<Text>()->text,
              "100");

    // A locked aircraft shows buy instead of play, paints and upgrades.
    hangar->ShowPlayerByIndex(1);
    EXPECT_TRUE(hangar->buyBTN->activeSelf());
    EXPECT_FALSE(hangar->playBTN->activeSelf());
    EXPECT_FALSE(hangar->textureBar->activeSelf());
    EXPECT_FALSE(hangar->upGradePanel->activeSelf());
    EXPECT_EQ(car(1).currentPower->text, "40");
}

// Guards the boundary of the cash check for three kinds of purchase: with cash equal to the price
// the purchase must go through and leave 0. A strict comparison in any of them would open the out
// of cash panel instead.
TEST_F(HangarTest, CashExactlyEqualToAPriceBuysAndLeavesZero) {
    struct Case {
        const char* what;
        int price;
        // The steps before the purchase are part of the case, because buyVehicle() acts on the
        // aircraft shown and BuyTexture() on the paint applied last.
        std::function<void(vehicleLockManager&)> buy;
        const char* ownedKey;
        int ownedValue;
    };
    const Case cases[] = {
        {"aircraft", bravoPrice, [](vehicleLockManager& h) { h.ShowPlayerByIndex(1); h.buyVehicle(); }, "Bravo", 1},
        {"paint", 200, [](vehicleLockManager& h) { h.ApplyTexture(2); h.BuyTexture(); }, "AlphaAlphaRacing", 1},
        {"upgrade", 50, [](vehicleLockManager& h) { h.UpGradeDamage(); }, "AlphadamageUpGradeIndex", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case bought and seeded, so that each case starts with nothing
        // but its own cash and the flag.
        PlayerPrefs::deleteAll();
        setCash(c.price);
        // With the flag already set, the hangar opens on aircraft 0 however much cash there is,
        // which the paint and upgrade cases rely on.
        PlayerPrefs::setInt(StoredKeys::tutorial, 1);
        open();
        c.buy(*hangar);
        EXPECT_EQ(cash(), 0);
        EXPECT_EQ(PlayerPrefs::getInt(c.ownedKey), c.ownedValue);
        EXPECT_EQ(hangar->plyerCash->text, "0");
        EXPECT_FALSE(hangar->outOfCash->activeSelf());
    }
    // The bought aircraft now offers play, paints and upgrades; the bought damage step shows.
    EXPECT_EQ(stored("Alphadamage"), 330.f);
    EXPECT_EQ(car(0).currentDamage->text, "330");
    // After the loop, hangar is the one opened by the last case, the upgrade. One step raised
    // damage from 300 to 330, and the step count must agree between the hangar's own field and the
    // aircraft's.
    EXPECT_EQ(hangar->damageUpGradeIndex, 1);
    EXPECT_EQ(car(0).damageUpGradeIndex, 1);
}

// The cash is 5 above the price, so the remainder proves that the price was subtracted and the
// cash not just set to zero. The panels must change at once, without showing the aircraft again.
TEST_F(HangarTest, BoughtAircraftSwitchesToPlayPaintsAndUpgrades) {
    setCash(bravoPrice + 5);
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    open();
    hangar->ShowPlayerByIndex(1);
    hangar->buyVehicle();
    EXPECT_EQ(cash(), 5);
    EXPECT_FALSE(car(1).isLocked);
    EXPECT_FALSE(priceShown(1));
    EXPECT_TRUE(hangar->playBTN->activeSelf());
    EXPECT_TRUE(hangar->textureBar->activeSelf());
    EXPECT_FALSE(hangar->buyBTN->activeSelf());
    EXPECT_EQ(hangar->plyerCash->text, "5");
}

// A refused aircraft purchase still sets the tutorial and first flags, but leaves cash and
// ownership alone. The panel shows what is missing, 1200 - 1000 = 200, and hides the models until
// backToSelection() restores them.
TEST_F(HangarTest, TooLittleCashBuysNothingButStillMarksTheGuidance) {
    setCash(1000);
    open();
    hangar->ShowPlayerByIndex(1);
    hangar->buyVehicle();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::tutorial), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::first), 1);
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(PlayerPrefs::getInt("Bravo"), 0);
    EXPECT_EQ(hangar->remaingCash->text, "200");
    EXPECT_EQ(hangar->askedPrice->text, "Price 1200");
    EXPECT_TRUE(hangar->outOfCash->activeSelf());
    EXPECT_FALSE(hangar->truckHolder->activeSelf());
    hangar->backToSelection();
    EXPECT_TRUE(hangar->truckHolder->activeSelf());
    EXPECT_FALSE(hangar->outOfCash->activeSelf());

    // A paint too dear opens the panel over the selection, which stays.
    hangar->ShowPlayerByIndex(0);
    // The cash is changed in the store while the hangar is open, and the shortfall of 100 - 30 =
    // 70 shows that a purchase works with the stored amount and not with one remembered from
    // opening.
    setCash(30);
    hangar->ApplyTexture(1);
    hangar->BuyTexture();
    EXPECT_EQ(hangar->remaingCash->text, "70");
    EXPECT_EQ(hangar->askedPrice->text, "Price 100");
    EXPECT_TRUE(hangar->outOfCash->activeSelf());
    EXPECT_TRUE(hangar->truckHolder->activeSelf());
    EXPECT_TRUE(Log::contains("OUT OF CASH"));
    EXPECT_EQ(PlayerPrefs::getInt("AlphaAlphaSky"), 0);
}

// Two paints are in play: the one on the model's material, which ApplyTexture() changes even for a
// paint not owned, and selectedTexture, which playGame() hands over. With 150 coins paint 1 is
// bought for 100, and paint 2 at 200 stays a preview, so the level gets 1.
TEST_F(HangarTest, PlayHandsOverTheLastOwnedPaintNotThePreview) {
    setCash(150);
    open();
    hangar->ApplyTexture(1);
    hangar->BuyTexture();  // owned and chosen
    hangar->ApplyTexture(2);  // previewed only
    EXPECT_EQ(car(0).mainMaterial->mainTexture, car(0).mySprite[2]->texture);
    EXPECT_TRUE(hangar->textureBuyButton->activeSelf());
    hangar->playGame();
    EXPECT_EQ(TruckSwitchManager::SELECTED_TEXTURE, 1);
    EXPECT_EQ(cash(), 50);

    // Switching aircraft starts again from paint 0.
    hangar->ShowPlayerByIndex(1);
    // Coming back to Alpha resets the choice to 0 although paint 1 is owned. Previewing the locked
    // paint 2 must not change that.
    hangar->ShowPlayerByIndex(0);
    hangar->ApplyTexture(2);
    EXPECT_EQ(hangar->selectedTexture, 0);
    hangar->playGame();
    EXPECT_EQ(TruckSwitchManager::SELECTED_TEXTURE, 0);
}

TEST_F(HangarTest, PlayHandsTheStoredStatsToTheLevel) {
    setCash(1000);
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    open();
    hangar->UpGradePower();
    hangar->playGame();
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 0);
    EXPECT_EQ(TruckSwitchManager::SPEED, 0.5f);
    // The sum is written in float so that it rounds as the stored value does; EXPECT_EQ allows no
    // tolerance, and one power step adds 0.6.
    EXPECT_EQ(TruckSwitchManager::POWER, 30.f + 0.6f);
    EXPECT_EQ(TruckSwitchManager::DAMAGE, 300.f);
    EXPECT_TRUE(hangar->nextLoading->activeSelf());
    hangar->back();
    EXPECT_TRUE(hangar->backLoaing->activeSelf());
}

TEST_F(HangarTest, SpeedCapIsAnExactComparisonSoTheSixthStepStillBuys) {
    setCash(1000);
    open();
    for (int i = 0; i < 5; ++i) hangar->UpGradeSpeed();
    // EXPECT_EQ is needed here. EXPECT_FLOAT_EQ accepts values a few rounding steps apart and
    // would treat 0.54999995 and 0.55 as the same. Adding the step of about 0.01 five times lands
    // just below the cap, while the text is rounded and already reads 0.55.
    EXPECT_EQ(stored("Alphaspeed"), 0.54999995f);
    EXPECT_NE(stored("Alphaspeed"), 0.55f);
    EXPECT_EQ(car(0).currentSpeed->text, "0.55");
    hangar->UpGradeSpeed();
    EXPECT_EQ(PlayerPrefs::getInt("AlphaspeedUpGradeIndex"), 6);
    // Six steps at 10 each were charged: 1000 - 60 = 940.
    EXPECT_EQ(cash(), 940);
    EXPECT_FALSE(hangar->AllUpGradePanel->activeSelf());
}

// Five steps of 0.6 bring power from 30 to at least 33 and cost 50. The sixth is refused by the
// cap alone, as there is cash and the table still holds prices, so neither cash nor the step count
// may move.
TEST_F(HangarTest, PowerAtOrAboveTheCapRefusesWithoutCharging) {
    setCash(1000);
    open();
    for (int i = 0; i < 5; ++i) hangar->UpGradePower();
    EXPECT_GE(stored("Alphapower"), 33.f);
    EXPECT_EQ(cash(), 950);
    hangar->UpGradePower();
    EXPECT_TRUE(hangar->AllUpGradePanel->activeSelf());
    EXPECT_EQ(cash(), 950);
    EXPECT_EQ(PlayerPrefs::getInt("AlphapowerUpGradeIndex"), 5);
}

TEST_F(HangarTest, AStepPastThePriceTableBuysNothingAndShowsAllUpgraded) {
    setCash(1000);
    open();
    hangar->UpGradeDamage();
    hangar->UpGradeDamage();
    // Both prices were paid: 1000 - 50 - 70 = 880. The panel must still be closed here, so that
    // its opening below can only come from the third attempt.
    EXPECT_EQ(cash(), 880);
    EXPECT_FALSE(hangar->AllUpGradePanel->activeSelf());
    // Comparing the whole store catches a stray write to any key, not just to cash or the step
    // count.
    const std::string before = storeSnapshot();
    hangar->UpGradeDamage();  // 360 is below the cap, but the table has no third price
    EXPECT_TRUE(hangar->AllUpGradePanel->activeSelf());
    EXPECT_EQ(storeSnapshot(), before);
}

// The price shown always belongs to the next step, so it has to be refreshed after a purchase: 50
// becomes 70 after the first damage step. MAX covers both ways of running out, an exhausted table
// and a stat at its cap.
TEST_F(HangarTest, EachUpgradeShowsThePriceOfItsNextStepUntilNoneIsLeft) {
    setCash(1000);
    open();
    EXPECT_EQ(hangar->speedStepPrice->text, "10");
    EXPECT_EQ(hangar->damageStepPrice->text, "50");
    hangar->UpGradeDamage();
    EXPECT_EQ(hangar->damageStepPrice->text, "70");
    hangar->UpGradeDamage();
    EXPECT_EQ(hangar->damageStepPrice->text, "MAX");  // the table has no third price
    for (int i = 0; i < 5; ++i) hangar->UpGradePower();
    EXPECT_EQ(hangar->powerStepPrice->text, "MAX");  // at the cap with prices left
}

// A refused upgrade hides the models behind the panel, as a refused aircraft does and a refused
// paint does not. The shortfall is 50 - 30 = 20, and neither the stat nor its step count changes.
TEST_F(HangarTest, UpgradeWithTooLittleCashShowsTheShortfall) {
    setCash(30);
    open();
    hangar->UpGradeDamage();
    EXPECT_EQ(hangar->remaingCash->text, "20");
    EXPECT_EQ(hangar->askedPrice->text, "Price 50");
    EXPECT_TRUE(hangar->outOfCash->activeSelf());
    EXPECT_FALSE(hangar->truckHolder->activeSelf());
    EXPECT_EQ(stored("Alphadamage"), 300.f);
    EXPECT_EQ(PlayerPrefs::getInt("AlphadamageUpGradeIndex"), 0);
}

// The opening selection depends on cash and the tutorial flag together, the outline on cash alone.
// With exactly 1200 and no flag, Bravo is shown and outlined; with 1199 neither happens; with 5000
// and the flag set, Alpha is shown but Bravo is still outlined.
TEST_F(HangarTest, FirstVisitWithEnoughCashOpensOnTheSecondAircraft) {
    struct Case {
        int cash;
        int tutorial;
        int expectedIndex;
        bool outlineShown;
    };
    for (Case c : {Case{bravoPrice, 0, 1, true}, Case{bravoPrice - 1, 0, 0, false}, Case{5000, 1, 0, true}}) {
        SCOPED_TRACE(c.cash);
        PlayerPrefs::deleteAll();
        setCash(c.cash);
        PlayerPrefs::setInt(StoredKeys::tutorial, c.tutorial);
        open();
        EXPECT_EQ(hangar->index, c.expectedIndex);
        // The visible model must match the index, so that the selection is not just a number
        // changed behind the wrong aircraft.
        EXPECT_EQ(car(1).CarObject->activeSelf(), c.expectedIndex == 1);
        // The next aircraft to unlock (1 when never counted) is outlined only when affordable.
        EXPECT_FALSE(hangar->allPlayersButtonOutline[0]->activeSelf());
        EXPECT_EQ(hangar->allPlayersButtonOutline[1]->activeSelf(), c.outlineShown);
    }
}

} // namespace
