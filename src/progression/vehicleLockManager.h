#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/Vehicle.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class player;

// The hangar: shows one aircraft at a time and sells aircraft, paints and stat
// upgrades; play hands the choice to the level.
class vehicleLockManager : public engine::Behaviour {
public:
    std::shared_ptr<const player> playerData;
    std::vector<Vehicle> cars;  // catalogue order; 0 is the starter, always owned
    // First child: the name label; second child: the price label, shown while locked.
    std::vector<engine::Ref<engine::Button>> allPlayersButton;
    std::vector<engine::Ref<engine::GameObject>> allPlayersButtonOutline;
    engine::Ref<engine::Text> plyerCash;
    engine::Ref<engine::GameObject> outOfCash;
    engine::Ref<engine::Text> remaingCash;
    engine::Ref<engine::Text> askedPrice;  // beside the shortfall on the out-of-cash panel: "Price 1200"
    engine::Ref<engine::GameObject> truckHolder;
    engine::Ref<engine::GameObject> buyBTN, playBTN;
    engine::Ref<engine::GameObject> textureBar;
    engine::Ref<engine::GameObject> textureBuyButton;
    engine::Ref<engine::GameObject> upGradePanel;
    engine::Ref<engine::GameObject> AllUpGradePanel;
    engine::Ref<engine::Slider> speedSlider, powerSlider, damageSlider;
    // On each upgrade control: the price of its next step, or "MAX" when none is left to buy.
    engine::Ref<engine::Text> speedStepPrice, powerStepPrice, damageStepPrice;
    engine::Ref<engine::GameObject> nextLoading;  // on to level selection
    engine::Ref<engine::GameObject> backLoaing;   // back to the main menu

    int index = 0;
    int currentCarPrice = 0;
    int currentTextureIndex = 0;
    int selectedTexture = 0;  // the last owned paint chosen: what the level gets
    int speedUpGradeIndex = 0, powerUpGradeIndex = 0, damageUpGradeIndex = 0;

    void ShowPlayerByIndex(int carIndex);
    void changeDiscription(int number);
    void buyVehicle();
    void ApplyTexture(int i);
    void BuyTexture();
    void UpGradeSpeed();
    void UpGradePower();
    void UpGradeDamage();
    void playGame();
    void back();
    void backToMain();
    void backToSelection();
    void ShowOutOfCash();
    void done();
    void checkforCarLock();
    void setPlayerNameAndPrize(int i);
    void checkPlaneButtonLockUnlock(int i, bool check);
    void UpGradeCheck(int i);
    void ApplyTexturePrice(int i);
    void checkTextureLockOrUnlock(int carIndex, int textureIndex);

    void awake() override;
    void start() override;

private:
    // How one stat is upgraded; the three upgrade controls differ only in these.
    struct UpgradeRule {
        std::string_view statSuffix;
        std::string_view stepCountSuffix;
        float step;
        float Vehicle::*cap;
        bool capOnlyWhenEqual;  // speed is at its cap only when exactly equal to it
        std::vector<int> Vehicle::*prices;
        int Vehicle::*stepField;
        int vehicleLockManager::*workingCopy;
        engine::Ref<engine::Text> vehicleLockManager::*priceLabel;
    };
    static const UpgradeRule speedRule, powerRule, damageRule;

    void upgrade(const UpgradeRule& rule);
    bool atCap(const UpgradeRule& rule, const Vehicle& car, float stat) const;
    // The price of car's next step of the stat, or nothing when it has none to sell.
    std::optional<int> nextStepPrice(const UpgradeRule& rule, const Vehicle& car) const;
    void showStepPrice(const UpgradeRule& rule, const Vehicle& car);
    void takeCatalogueNamesAndPrices();
    void showNextUnlockOutlines(int cash);
    void showCash();
    void writeShortfall(int price, int cash);
    void showShortfall(int price, int cash);
    void showStat(float stat, const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label) const;
    void readStepCounts(const Vehicle& car);
    void ownStarter() const;
    void ownFirstPaints() const;
    std::string paintKey(int carIndex, int textureIndex) const;
    std::string statKey(std::string_view suffix) const;
    engine::GameObject* lockBadge(int carIndex, int textureIndex) const;
    void showOwnedControls(bool owned);
};
