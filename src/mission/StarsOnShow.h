#pragma once

#include "platform/core/Behaviour.h"

// On the complete menu: rates the flight and plays the stars when the menu comes up.
class StarsOnShow : public engine::Behaviour {
public:
    void onEnable() override;
};
