#pragma once

#include "platform/core/Behaviour.h"

// On a star effect: when it shows, every running action camera steps aside.
class whenFxOn : public engine::Behaviour {
protected:
    void onEnable() override;
};
