#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Escape pauses a running flight and resumes it from the pause menu.
class PauseKey : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pauseMenu;

    void update() override;
};
