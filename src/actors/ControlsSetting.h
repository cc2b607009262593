#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The control-choice panel: on-screen buttons or handles, chosen for this scene only.
class ControlsSetting : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> handleObject;

    void OnButton();
    void Onhandle();
    void PauseGame();
    // Leaves the choice as it is: the panel closes and the level runs on.
    void ClosePanel();

private:
    void choose(bool buttons);
};
