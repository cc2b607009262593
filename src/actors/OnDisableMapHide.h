#pragma once

#include "platform/core/Behaviour.h"

// Takes its object's marker off the minimap for good once the object goes.
class OnDisableMapHide : public engine::Behaviour {
protected:
    void onDisable() override;
};
