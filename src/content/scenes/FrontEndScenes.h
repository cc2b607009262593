#pragma once

// Builders of the front-end scenes, registered in the build settings.
namespace content {
void buildConsentScene();
void buildSplashScene();
void buildStartMenuScene();
} // namespace content
