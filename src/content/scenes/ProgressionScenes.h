#pragma once

// Builders of the hangar and level-selection scenes, registered in the build settings.
namespace content {
void buildGarageScene();
void buildLevelSelectionScene();
} // namespace content
