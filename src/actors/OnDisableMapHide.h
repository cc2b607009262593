#pragma once

#include "platform/core/Behaviour.h"

// Takes an objective's marker off the minimap when the objective goes.
class OnDisableMapHide : public engine::Behaviour {
protected:
    void onDisable() override;
};
