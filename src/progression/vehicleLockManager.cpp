/*
 * Runs the hangar screen, where aircraft, paints and upgrades are browsed and bought with stored
 * cash. Ownership, stats and step counts live in the stored settings under keys built from the
 * aircraft's name, so a purchase writes there first and the display is then refreshed from it. The
 * member index is the selected aircraft, currentTextureIndex the paint being previewed, and
 * selectedTexture the last owned paint chosen, which is the one the level receives. Names and lock
 * states must be loaded in awake before start shows the first aircraft.
 */
#include "progression/vehicleLockManager.h"

#include "game/Guidance.h"
#include "game/StoredKeys.h"
#include "game/player.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "game/SceneSwitches.h"
#include "progression/FloatText.h"

#include <string>

using namespace engine;
namespace Suffix = StoredKeys::VehicleSuffix;

// Each rule gathers one stat's keys, step size, cap, price list and label, so that upgrade and
// nextStepPrice serve all three stats through member pointers. Speed grows by 0.01 a step and
// counts as capped on exact equality; power and damage, growing by 0.6 and 30, are capped at or
// above the limit.
const vehicleLockManager::UpgradeRule vehicleLockManager::speedRule{
    Suffix::speed, Suffix::speedUpGradeIndex, 0.01f, &Vehicle::maxUpGradableSpeed, true,
    &Vehicle::speedUpGradePrizes, &Vehicle::speedUpGradeIndex, &vehicleLockManager::speedUpGradeIndex,
    &vehicleLockManager::speedStepPrice};
const vehicleLockManager::UpgradeRule vehicleLockManager::powerRule{
    Suffix::power, Suffix::powerUpGradeIndex, 0.6f, &Vehicle::maxUpGradablePower, false,
    &Vehicle::powerUpGradePrizes, &Vehicle::powerUpGradeIndex, &vehicleLockManager::powerUpGradeIndex,
    &vehicleLockManager::powerStepPrice};
const vehicleLockManager::UpgradeRule vehicleLockManager::damageRule{
    Suffix::damage, Suffix::damageUpGradeIndex, 30.f, &Vehicle::maxUpGradableDamage, false,
    &Vehicle::damageUpGradePrizes, &Vehicle::damageUpGradeIndex, &vehicleLockManager::damageUpGradeIndex,
    &vehicleLockManager::damageStepPrice};

namespace {
constexpr int playHand = 1;
constexpr int buyHand = 8;
constexpr float handDelay = 1.f;

int storedCash() { return PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0); }
void storeCash(int cash) { PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, cash); }

// Null when the button is unset or has too few children, so callers test the result before
// writing.
Text* childLabel(const Ref<Button>& button, int child) {
    if (!button || button->transform().childCount() <= child) return nullptr;
    return button->transform().getChild(child).gameObject().getComponent<Text>();
}
} // namespace

void vehicleLockManager::awake() {
    // Names come first because ownStarter and checkforCarLock build their keys from them, and the
    // outlines compare cash with the prices loaded here.
    takeCatalogueNamesAndPrices();
    showNextUnlockOutlines(storedCash());
    // A clock left stopped before this screen opened would otherwise stay stopped.
    Time::setTimeScale(1.f);
    ownStarter();
    showCash();
    setShown(outOfCash, false);
    checkforCarLock();
}

void vehicleLockManager::start() {
    changeDiscription(index);
    // The size test guards cars[1]. With no second aircraft, or too little cash for it, the hand
    // points at play instead of buy.
    if (cars.size() < 2 || storedCash() < cars[1].price) {
        requestGuidanceHand(playHand, handDelay);
        return;
    }
    requestGuidanceHand(buyHand, handDelay);
    // A first-time player who can already afford the second aircraft is shown it.
    if (PlayerPrefs::getInt(StoredKeys::tutorial, 0) == 0) {
        // index moves before the display is refreshed, because the paint and step counts are read
        // through it. buyVehicle sets the tutorial key, which ends this preview on later visits.
        index = 1;
        changeDiscription(1);
    }
}

void vehicleLockManager::takeCatalogueNamesAndPrices() {
    // Without playerData the names and prices set in the scene stay. With it, both lists must be
    // at least as long as cars.
    if (!playerData) return;
    for (size_t i = 0; i < cars.size(); ++i) cars[i].Name = playerData->playerNames.at(i);
    for (size_t i = 0; i < cars.size(); ++i) cars[i].price = playerData->playerPrice.at(i);
}

// Set once when the screen opens; later purchases leave the outlines as they are.
void vehicleLockManager::showNextUnlockOutlines(int cash) {
    for (size_t i = 0; i < allPlayersButtonOutline.size() && i < cars.size(); ++i) {
        const int next = PlayerPrefs::getInt(StoredKeys::nextUnlockPlayer, 1);
        // When the next unlock is still too dear neither branch runs, and its outline keeps the
        // state it had.
        if (int(i) != next)
            setShown(allPlayersButtonOutline[i], false);
        else if (cash >= cars[i].price)
            setShown(allPlayersButtonOutline[i], true);
    }
}

void vehicleLockManager::ShowPlayerByIndex(int carIndex) {
    index = carIndex;
    changeDiscription(carIndex);
}

// Shows one aircraft and hides the rest. The number has to equal index, since UpGradeCheck and
// ApplyTexture also work through index.
void vehicleLockManager::changeDiscription(int number) {
    for (int i = 0; i < int(cars.size()); ++i) {
        Vehicle& car = cars[size_t(i)];
        if (i != number) {
            setShown(car.CarObject, false);
            continue;
        }
        setShown(car.CarObject, true);
        currentCarPrice = car.price;
        UpGradeCheck(number);
        ApplyTexturePrice(number);
        showOwnedControls(!car.isLocked);
    }
    // This has to follow the loop: ApplyTexturePrice leaves the paint buy button set for the last
    // swatch, and this sets it for paint 0. It also returns the selection to the first paint, so
    // showing an aircraft again drops an earlier choice.
    ApplyTexture(0);
}

// The buy button and the owned controls exclude each other. The purchase and play methods do not
// test ownership themselves, so they depend on this.
void vehicleLockManager::showOwnedControls(bool owned) {
    setShown(playBTN, owned);
    setShown(textureBar, owned);
    setShown(upGradePanel, owned);
    setShown(buyBTN, !owned);
}

void vehicleLockManager::checkforCarLock() {
    for (int i = 0; i < int(cars.size()); ++i) {
        ownStarter();
        setPlayerNameAndPrize(i);
        Vehicle& car = cars[size_t(i)];
        // Ownership is stored under the bare name, where a missing entry reads as locked.
        // showOwnedControls later gets its answer from this field, so it must be refreshed after a
        // purchase.
        car.isLocked = PlayerPrefs::getInt(car.Name, 0) == 0;
        checkPlaneButtonLockUnlock(i, car.isLocked);
    }
}

void vehicleLockManager::setPlayerNameAndPrize(int i) {
    // The scene may list fewer buttons than aircraft; the extra aircraft simply have no label.
    if (size_t(i) >= allPlayersButton.size()) return;
    const Vehicle& car = cars[size_t(i)];
    if (Text* name = childLabel(allPlayersButton[size_t(i)], 0)) name->text = car.Name;
    if (Text* price = childLabel(allPlayersButton[size_t(i)], 1)) price->text = std::to_string(car.price);
}

// Here check means locked: the price label disappears once the aircraft is owned.
void vehicleLockManager::checkPlaneButtonLockUnlock(int i, bool check) {
    if (size_t(i) >= allPlayersButton.size()) return;
    if (Text* price = childLabel(allPlayersButton[size_t(i)], 1)) price->gameObject().setActive(check);
}

void vehicleLockManager::UpGradeCheck(int i) {
    readStepCounts(cars[size_t(index)]);
    const Vehicle& car = cars[size_t(i)];
    // Seeding must precede the reads below, or an aircraft shown for the first time would have no
    // stored stats to display.
    car.setAllOneTime(car.Name);
    showStat(PlayerPrefs::getFloat(StoredKeys::vehicleKey(car.Name, Suffix::speed)), speedSlider, car.currentSpeed);
    showStat(PlayerPrefs::getFloat(StoredKeys::vehicleKey(car.Name, Suffix::power)), powerSlider, car.currentPower);
    showStat(PlayerPrefs::getFloat(StoredKeys::vehicleKey(car.Name, Suffix::damage)), damageSlider, car.currentDamage);
    for (const UpgradeRule* rule : {&speedRule, &powerRule, &damageRule}) showStepPrice(*rule, car);
}

// The price of the next step, or nothing when the stat is capped or the list is used up. The step
// count is the index: with three prices, two steps bought give prices[2], and three give nothing.
// The label and the charge both come from here, so they agree.
std::optional<int> vehicleLockManager::nextStepPrice(const UpgradeRule& rule, const Vehicle& car) const {
    const float stat = PlayerPrefs::getFloat(StoredKeys::vehicleKey(car.Name, rule.statSuffix));
    const int steps = PlayerPrefs::getInt(StoredKeys::vehicleKey(car.Name, rule.stepCountSuffix), 0);
    const std::vector<int>& prices = car.*rule.prices;
    // Past the last priced step there is nothing left to sell, as at the cap.
    if (atCap(rule, car, stat) || steps < 0 || size_t(steps) >= prices.size()) return std::nullopt;
    return prices[size_t(steps)];
}

void vehicleLockManager::showStepPrice(const UpgradeRule& rule, const Vehicle& car) {
    const std::optional<int> price = nextStepPrice(rule, car);
    setLabel(this->*rule.priceLabel, price ? std::to_string(*price) : "MAX");
}

void vehicleLockManager::readStepCounts(const Vehicle& car) {
    speedUpGradeIndex = PlayerPrefs::getInt(StoredKeys::vehicleKey(car.Name, Suffix::speedUpGradeIndex), 0);
    powerUpGradeIndex = PlayerPrefs::getInt(StoredKeys::vehicleKey(car.Name, Suffix::powerUpGradeIndex), 0);
    damageUpGradeIndex = PlayerPrefs::getInt(StoredKeys::vehicleKey(car.Name, Suffix::damageUpGradeIndex), 0);
}

void vehicleLockManager::showStat(float stat, const Ref<Slider>& slider, const Ref<Text>& label) const {
    slider->setValue(stat);
    setLabel(label, floatText(stat));
}

void vehicleLockManager::ApplyTexturePrice(int i) {
    const Vehicle& car = cars[size_t(i)];
    // mySprite and texturePrice are indexed by swatch, so each needs at least as many entries as
    // textureHolder.
    for (int j = 0; j < int(car.textureHolder.size()); ++j) {
        if (Image* swatch = car.textureHolder[size_t(j)].get()) swatch->sprite = car.mySprite[size_t(j)];
        if (GameObject* badge = lockBadge(i, j); badge && badge->transform().childCount() > 0)
            if (auto* price = badge->transform().getChild(0).gameObject().getComponent<Text>())
                price->text = std::to_string(car.texturePrice[size_t(j)]);
        checkTextureLockOrUnlock(i, j);
    }
}

void vehicleLockManager::checkTextureLockOrUnlock(int carIndex, int textureIndex) {
    // Runs before the ownership read so that the first paint is found owned even on a fresh store.
    ownFirstPaints();
    const Vehicle& car = cars[size_t(carIndex)];
    const bool owned = PlayerPrefs::getInt(paintKey(carIndex, textureIndex), 0) == 1;
    if (Image* swatch = car.textureHolder[size_t(textureIndex)].get()) swatch->sprite = car.mySprite[size_t(textureIndex)];
    if (GameObject* badge = lockBadge(carIndex, textureIndex)) badge->setActive(!owned);
    // The button follows whichever paint was checked last, so the previewed paint has to be
    // checked after any others.
    setShown(textureBuyButton, !owned);
}

void vehicleLockManager::ApplyTexture(int i) {
    currentTextureIndex = i;
    Vehicle& car = cars[size_t(index)];
    // A preview: an unowned paint shows on the model but is not what the level gets.
    if (car.mainMaterial && size_t(i) < car.mySprite.size()) car.mainMaterial->mainTexture = car.mySprite[size_t(i)]->texture;
    if (size_t(i) >= car.textureHolder.size()) return;
    checkTextureLockOrUnlock(index, i);
    // Previewing an unowned paint leaves selectedTexture alone: with paint 0 selected, trying a
    // locked paint 1 still sends 0 to the level.
    if (PlayerPrefs::getInt(paintKey(index, i), 0) == 1) selectedTexture = i;
}

void vehicleLockManager::BuyTexture() {
    const int cash = storedCash();
    const int price = cars[size_t(index)].texturePrice[size_t(currentTextureIndex)];
    // Cash equal to the price is enough and leaves 0.
    if (cash < price) {
        // The panel opens over the selection, which stays visible.
        writeShortfall(price, cash);
        setShown(outOfCash, true);
        Log::info("OUT OF CASH");
        return;
    }
    PlayerPrefs::setInt(paintKey(index, currentTextureIndex), 1);
    storeCash(cash - price);
    // Refreshes the badge and hides the buy button, which keeps the same paint from being bought
    // twice.
    checkTextureLockOrUnlock(index, currentTextureIndex);
    showCash();
    selectedTexture = currentTextureIndex;
}

void vehicleLockManager::buyVehicle() {
    const int cash = storedCash();
    // The guidance counts the press itself, bought or not.
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    PlayerPrefs::setInt(StoredKeys::first, 1);
    hideGuidanceHand();
    // currentCarPrice was set by changeDiscription for the aircraft on show, so the charge is
    // right only while that is still the selected one.
    if (cash < currentCarPrice) {
        showShortfall(cars[size_t(index)].price, cash);
        return;
    }
    storeCash(cash - currentCarPrice);
    PlayerPrefs::setInt(cars[size_t(index)].Name, 1);
    done();
}

void vehicleLockManager::done() {
    // Lock states are reread before changeDiscription, which uses them to swap the buy button for
    // play, paints and upgrades.
    checkforCarLock();
    showCash();
    changeDiscription(index);
}

void vehicleLockManager::UpGradeSpeed() { upgrade(speedRule); }
void vehicleLockManager::UpGradePower() { upgrade(powerRule); }
void vehicleLockManager::UpGradeDamage() { upgrade(damageRule); }

// Sells one step of the selected aircraft's stat. With 500 cash, one power step bought and
// prices[1] at 200, power 3.6 becomes 4.2, the count becomes 2 and 300 cash remains.
void vehicleLockManager::upgrade(const UpgradeRule& rule) {
    Vehicle& car = cars[size_t(index)];
    // Taken before the count is raised, because the stored count selects the price.
    const std::optional<int> price = nextStepPrice(rule, car);
    // No price means the stat is finished, so the panel for that opens and no cash is touched.
    if (!price) {
        setShown(AllUpGradePanel, true);
        return;
    }
    const float stat = PlayerPrefs::getFloat(statKey(rule.statSuffix));
    const std::string stepKey = statKey(rule.stepCountSuffix);
    const int steps = PlayerPrefs::getInt(stepKey, 0);
    const int cash = storedCash();
    if (cash < *price) {
        showShortfall(*price, cash);
        return;
    }
    PlayerPrefs::setInt(stepKey, steps + 1);
    // The count is kept in three places: the store, this manager's working copy and the aircraft's
    // own field. The stored one decides the next price.
    this->*rule.workingCopy = steps + 1;
    car.*rule.stepField = PlayerPrefs::getInt(stepKey, 0);
    PlayerPrefs::setFloat(statKey(rule.statSuffix), stat + rule.step);
    // Follows both stored writes, so the sliders and the next step's price show the new values.
    UpGradeCheck(index);
    storeCash(cash - *price);
    showCash();
}

bool vehicleLockManager::atCap(const UpgradeRule& rule, const Vehicle& car, float stat) const {
    const float cap = car.*rule.cap;
    return rule.capOnlyWhenEqual ? stat == cap : stat >= cap;
}

void vehicleLockManager::playGame() {
    // The level gets the last owned paint, not the one being previewed, and gets it before the
    // loading object is shown.
    cars[size_t(index)].handToLevel(index, selectedTexture);
    hideGuidanceHand();
    setShown(nextLoading, true);
}

void vehicleLockManager::back() { setShown(backLoaing, true); }
void vehicleLockManager::backToMain() { back(); }

void vehicleLockManager::backToSelection() {
    // Undoes ShowOutOfCash. After a paint shortfall the holder was never hidden, so showing it
    // again changes nothing.
    setShown(truckHolder, true);
    setShown(outOfCash, false);
}

void vehicleLockManager::ShowOutOfCash() {
    setShown(truckHolder, false);
    setShown(outOfCash, true);
}

void vehicleLockManager::writeShortfall(int price, int cash) {
    // Callers come here with cash below price, so the missing amount is positive: price 500 with
    // 350 cash shows 150.
    setLabel(askedPrice, "Price " + std::to_string(price));
    setLabel(remaingCash, std::to_string(price - cash));
}

void vehicleLockManager::showShortfall(int price, int cash) {
    writeShortfall(price, cash);
    ShowOutOfCash();
}

void vehicleLockManager::showCash() { setLabel(plyerCash, std::to_string(storedCash())); }

void vehicleLockManager::ownStarter() const {
    // Writing 1 again is harmless, so this can run on each lock check.
    if (!cars.empty()) PlayerPrefs::setInt(cars.front().Name, 1);
}

// The first paint of every aircraft is always owned.
void vehicleLockManager::ownFirstPaints() const {
    for (const Vehicle& car : cars)
        if (!car.textureHolder.empty() && car.textureHolder.front())
            PlayerPrefs::setInt(StoredKeys::vehicleKey(car.Name, car.textureHolder.front()->gameObject().name), 1);
}

std::string vehicleLockManager::paintKey(int carIndex, int textureIndex) const {
    const Vehicle& car = cars[size_t(carIndex)];
    // The swatch's object name is part of the key, so renaming it in the scene loses track of a
    // paint already bought. Names must also differ within one aircraft, or two paints would share
    // ownership.
    return StoredKeys::vehicleKey(car.Name, car.textureHolder[size_t(textureIndex)]->gameObject().name);
}

std::string vehicleLockManager::statKey(std::string_view suffix) const {
    return StoredKeys::vehicleKey(cars[size_t(index)].Name, suffix);
}

GameObject* vehicleLockManager::lockBadge(int carIndex, int textureIndex) const {
    const Ref<Image>& swatch = cars[size_t(carIndex)].textureHolder[size_t(textureIndex)];
    // A swatch without children has no badge; callers accept null and skip the lock picture and
    // price.
    if (!swatch || swatch->transform().childCount() == 0) return nullptr;
    return &swatch->transform().getChild(0).gameObject();
}
