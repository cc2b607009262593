#pragma once

#include "platform/core/Behaviour.h"

// On the revive offer: when its fill timer runs out the offer gives way to the failed menu.
class whenfill : public engine::Behaviour {
public:
    void AfterFillCompleted();
};
