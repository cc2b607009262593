#pragma once

// The shooter's item store as the level sees it: coins, grenades and health boxes. The
// store lives with the menus' code and registers how to reach the live one.
class ItemStore {
public:
    virtual void PurchasCoins(float Amount) = 0;
    virtual void PurchaseHealthBoxes(int Amount) = 0;
    virtual void PurchaseGernades(int amount) = 0;
    virtual void ConsumeHealthBoxes(int Amount) = 0;
    virtual void ConsumeGernades(int Amount) = 0;
    virtual int healthBoxes() const = 0;
    virtual int gernades() const = 0;

    // The store of the open scene, or none.
    static ItemStore* live();
    static void locateWith(ItemStore* (*locator)());

protected:
    ~ItemStore() = default;
};
