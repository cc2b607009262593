#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The consumables: grenades and health boxes for coins, with the counts on show.
class StorePanel : public engine::Behaviour {
public:
    float GernadPrice = 0.f, MidKitPrice = 0.f;  // what the affordability test counts
    engine::Ref<engine::Text> GernaCount, CoinsCount, HealthPackets;
    engine::Ref<engine::GameObject> CurrentPanel, PreviousPanel;

    void PurchaseGernade(int amount);
    void PurchaseMeidKit(int amount);
    void CloseBtnClick();

protected:
    void update() override;
};
