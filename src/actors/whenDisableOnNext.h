#pragma once

#include "platform/core/Behaviour.h"

// A cue object: when it goes, the next vehicle model is revealed.
class whenDisableOnNext : public engine::Behaviour {
protected:
    void onDisable() override;
};
