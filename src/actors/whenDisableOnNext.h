#pragma once

#include "platform/core/Behaviour.h"

// A cue on the complete screen: when it goes, the next vehicle model is revealed.
class whenDisableOnNext : public engine::Behaviour {
protected:
    void onDisable() override;
};
