#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "progression/FortuneWheelManager.h"

// The gate in front of the wheel: the spin panel with enough cash, else the not-enough-coins panel.
class ROTATEWHEELIFCOINS : public engine::Behaviour {
public:
    engine::Ref<FortuneWheelManager> wheel;
    engine::Ref<engine::GameObject> spinWheel;
    engine::Ref<engine::GameObject> notEnoughCoins;

    void CheckIfCoin();
};
