#pragma once

#include "platform/core/Behaviour.h"

// A guidance hand drawn over its control's neighbours (its own canvas sorts above theirs),
// and kept out of sight while a panel that does not hold it lies open over it.
class PointingHand : public engine::Behaviour {
public:
    // Lifts the hand under control's canvas above everything else on that canvas.
    static void sortAbove(engine::GameObject& hand, engine::GameObject& control);

protected:
    void lateUpdate() override;
};
