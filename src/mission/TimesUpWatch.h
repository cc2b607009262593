#pragma once

#include "platform/core/Behaviour.h"

// Ends a flight whose countdown has run out: the countdown only relabels itself, so
// the level calls time's up once the clock is gone while the player is still flying.
class TimesUpWatch : public engine::Behaviour {
public:
    void update() override;

private:
    bool called_ = false;
};
