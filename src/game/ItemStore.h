#pragma once

// The shooter's item store as the level sees it: coins, grenades and health boxes. The
// store sits with the menus and connects itself through a Seam.
class ItemStore {
public:
    virtual ~ItemStore() = default;

    virtual void PurchasCoins(float Amount) = 0;
    virtual void PurchaseHealthBoxes(int Amount) = 0;
    virtual void PurchaseGernades(int amount) = 0;
    virtual void ConsumeHealthBoxes(int Amount) = 0;
    virtual void ConsumeGernades(int Amount) = 0;
};
