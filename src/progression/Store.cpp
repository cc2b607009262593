/*
 * Shows one weapon at a time and takes it from locked to bought to equipped. WeaponShow is the
 * common path for display: it switches the meshes and info panels, has UpdateWeaponInfo set the
 * buttons and price label, and records the index that buying and equipping act on. Ownership lives
 * in PlayerPrefs under a key per weapon, and UnlockedWeapons copies it into the Locked flags, so
 * it has to run before a weapon is shown. Coins are held by StoreController.
 */
#include "progression/Store.h"

#include "game/ListEntry.h"
#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/FloatText.h"
#include "progression/StoreController.h"
#include "progression/UnsufficienctAmountPanel.h"

#include <algorithm>

using namespace engine;

Static<Ref<Store>> Store::share;

void Store::awake() { share = this; }

void Store::start() {
    CurrentSelected = PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, 0);
    unlockedweaponsIndex = PlayerPrefs::getInt(StoredKeys::UnlockedWeaponIndex, 0);
    if (PlayerPrefs::getInt(StoredKeys::RepeatOnce, 0) == 0) {
        // Weapon 0 is owned from the first visit.
        PlayerPrefs::setInt(StoredKeys::RepeatOnce, 1);
        // Stored ahead of UnlockedWeapons, which would otherwise leave weapon 0 locked on the
        // first visit.
        PlayerPrefs::setInt(StoredKeys::weaponKey(0), 1);
    }
    UnlockedWeapons();
    WeaponShow(CurrentSelected);
    started_ = true;
}

// The level select may have handed out and equipped a weapon since the last opening.
void Store::onEnable() {
    // Before start has run, the first-visit setup is still to come and start does the showing
    // itself.
    if (started_) showAsStored();
}

void Store::showAsStored() {
    CurrentSelected = PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, 0);
    UnlockedWeapons();
    WeaponShow(CurrentSelected);
}

void Store::update() { unlockedweaponsIndex = PlayerPrefs::getInt(StoredKeys::UnlockedWeaponIndex, 0); }

// Only 0 and 1 are acted on; any other stored value leaves the flag as it was.
void Store::UnlockedWeapons() {
    for (size_t j = 0; j < AllWeapons.size(); ++j) {
        const int owned = PlayerPrefs::getInt(StoredKeys::weaponKey(int(j)), 0);
        if (owned == 0) AllWeapons[j].Locked = true;
        else if (owned == 1) AllWeapons[j].Locked = false;
    }
}

void Store::WeaponShow(int Index) {
    for (size_t i = 0; i < AllWeapon3DMesh.size(); ++i) setShown(AllWeapon3DMesh[i], int(i) == Index);
    for (size_t i = 0; i < WeaponInfo.size(); ++i) setShown(WeaponInfo[i], int(i) == Index);
    UpdateWeaponInfo(Index);
    currentWeaponindex = Index;
}

void Store::UpdateWeaponInfo(int Index) {
    // Stored before the range check, so even an index outside the list is remembered.
    PlayerPrefs::setInt(StoredKeys::WeponIndex, Index);
    Weapon* shown = entryAt(AllWeapons, Index);
    if (!shown) return;  // a stored index the list does not hold
    Weapon& weapon = *shown;
    if (weapon.Locked) {
        setShown(weapon.LockedTitle, true);
        PlayerPrefs::setInt(StoredKeys::shownWeaponKey(Index), 0);
        setShown(BuyButton, true);
        setShown(EquipedButton, false);
        setLabel(WeaponPrice, floatText(weapon.price));
        return;
    }
    setShown(weapon.LockedTitle, false);
    // Compares with the equipped index, so the label is right after a restart, when only the index
    // has been restored from storage.
    if (Index == CurrentSelected) {
        weapon.Selected = true;
        setLabel(WeaponPrice, "Selected");
    } else {
        setLabel(WeaponPrice, "$");
    }
    setShown(BuyButton, false);
    setShown(EquipedButton, true);
}

void Store::NextWeaponBtnClick() {
    if (AllWeapons.empty()) return;
    // Stops at the last weapon instead of wrapping: with eight weapons, index 7 stays 7.
    WeaponShow(std::min(currentWeaponindex + 1, int(AllWeapons.size()) - 1));
}

void Store::PreviousWeaponBtnClick() {
    if (AllWeapons.empty()) return;
    WeaponShow(std::max(currentWeaponindex - 1, 0));
}

// Moves the index without redrawing; a purchase or equip that follows acts on the new weapon.
void Store::weaponIndex(int index) { currentWeaponindex = index; }

// Only checks the balance and asks for confirmation; PurchaseYes does the buying. A price equal to
// the balance is affordable, since the remainder is exactly 0.
void Store::PurchaseBtnClick() {
    StoreController* coins = StoreController::Instance.get();
    const Weapon* shown = entryAt(AllWeapons, currentWeaponindex);
    if (!coins || !shown) return;
    if (coins->totalScore - shown->price >= 0.f) {
        setShown(ConfirmPurchasepanel, true);
        return;
    }
    UnsufficienctAmountPanel::showShortageOf(StoredKeys::Coins);
}

void Store::PurchaseYes() {
    StoreController* coins = StoreController::Instance.get();
    Weapon* shown = entryAt(AllWeapons, currentWeaponindex);
    if (!coins || !shown) return;
    Weapon& weapon = *shown;
    coins->ConsumeCoins(weapon.price);
    weapon.Locked = false;
    weapon.price = 0.f;
    // UnlockedWeapons reads ownership by list position, so indexofweapon has to equal the weapon's
    // place in AllWeapons for the purchase to be found again.
    PlayerPrefs::setInt(StoredKeys::weaponKey(weapon.indexofweapon), 1);
    // The counter stops at the last index: with eight weapons it goes no higher than 7.
    if (unlockedweaponsIndex < int(AllWeapons.size()) - 1) {
        ++unlockedweaponsIndex;
        PlayerPrefs::setInt(StoredKeys::UnlockedWeaponIndex, unlockedweaponsIndex);
        UnlockedWeapons();
    }
    setShown(ConfirmPurchasepanel, false);
    // Redraws after Locked is cleared, which swaps the buy button for the equip button.
    UpdateWeaponInfo(currentWeaponindex);
}

void Store::PurchaseCancel() { setShown(ConfirmPurchasepanel, false); }

void Store::EquipButtonClick() {
    Weapon* shown = entryAt(AllWeapons, currentWeaponindex);
    if (!shown || shown->Locked) return;
    // Clearing all the flags first keeps a single weapon marked as selected.
    for (Weapon& other : AllWeapons) other.Selected = false;
    shown->Selected = true;
    CurrentSelected = currentWeaponindex;
    PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, CurrentSelected);
    setShown(Currentpanel, false);
    setShown(NextPanel, true);
}

void Store::BackBtnClick() {
    setShown(Currentpanel, false);
    setShown(PrevPanel, true);
}
