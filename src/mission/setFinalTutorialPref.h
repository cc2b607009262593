#pragma once

#include "platform/core/Behaviour.h"

// Ends the first-run guidance for good.
class setFinalTutorialPref : public engine::Behaviour {
public:
    void setPref();
};
