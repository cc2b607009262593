#pragma once

#include "platform/core/GameObject.h"

// Builders of the hangar and level-selection scenes and of the fortune-wheel panel.
namespace content {
void buildGarageScene();
void buildLevelSelectionScene();
// The wheel's gate and its panels under parent (the main menu places it).
engine::GameObject& buildFortuneWheelPanel(engine::GameObject& parent);
} // namespace content
