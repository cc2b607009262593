#pragma once

#include "platform/core/Behaviour.h"

// A video button that offers nothing of its own.
class ShowVideo : public engine::Behaviour {
public:
    void showRewardedAd() {}
};
