#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/ui/Text.h"
#include "progression/Weapon.h"

#include <vector>

// The shooter's weapon store: one weapon on show at a time, bought with coins and then
// equipped; equipping moves on to the next panel.
class Store : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<Store>> share;

    std::vector<Weapon> AllWeapons;
    std::vector<engine::Ref<engine::GameObject>> AllWeapon3DMesh;
    std::vector<engine::Ref<engine::GameObject>> WeaponInfo;
    engine::Ref<engine::GameObject> ConfirmPurchasepanel;
    engine::Ref<engine::Text> WeaponPrice;
    engine::Ref<engine::GameObject> BuyButton, EquipedButton;
    engine::Ref<engine::GameObject> Currentpanel, PrevPanel, NextPanel;

    int currentWeaponindex = 0;
    int unlockedweaponsIndex = 0;  // weapons bought
    int CurrentSelected = 0;       // the equipped weapon

    void NextWeaponBtnClick();
    void PreviousWeaponBtnClick();
    void PurchaseBtnClick();
    void PurchaseYes();
    void PurchaseCancel();
    void EquipButtonClick();
    void BackBtnClick();
    void weaponIndex(int index);

    void WeaponShow(int Index);
    void UpdateWeaponInfo(int Index);
    void UnlockedWeapons();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    // Ownership and the equipped weapon as stored, on show again.
    void showAsStored();

    bool started_ = false;
};
