#pragma once

#include "platform/core/Behaviour.h"

// Escape pauses a running flight; the pause menu, a modal panel, takes the key back to resume.
class PauseKey : public engine::Behaviour {
public:
    void update() override;
};
