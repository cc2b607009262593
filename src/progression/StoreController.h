#pragma once

#include "game/ItemStore.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

struct VideoReward;

// The shooter mode's coins, score and consumables, kept in the stored settings.
class StoreController : public engine::Behaviour, public ItemStore {
public:
    static engine::Static<engine::Ref<StoreController>> Instance;

    float score = 0.f;  // earned since this object was created
    float totalScore = 0.f;
    float highscore = 0.f;
    int TotalHealthPackets = 0;
    int TotalGernades = 0;
    bool IsAdReady = false;

    void PurchasCoins(float Amount) override;
    void ConsumeCoins(float Amount);
    void PurchaseHealthBoxes(int Amount) override;
    void PurchaseGernades(int amount) override;
    void ConsumeHealthBoxes(int Amount) override;
    void ConsumeGernades(int Amount) override;
    // Free items, as a watched video pays them.
    void GiveHealthBoxes(int Amount);
    void GiveGernades(int amount);
    // Videos for free items, with the no-network panel when none can be offered.
    void WatchVideo_Health();
    void WatchVideo_Gernade();
    void WatchVideo_Coins();
    void SkipBtnClick();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void registerAndRead();
    void watchVideoFor(const VideoReward& reward);
};
