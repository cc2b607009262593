#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

// A house-ad panel: its link opens in the browser and its close button shows
// only after the ad has been on screen for a while.
class adLink : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> closeButton;

    void OpenLink(const std::string& link);
    void ShowCloseButton();

    void onEnable() override;
    void onDisable() override;
};
