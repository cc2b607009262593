#pragma once

#include "platform/core/math/Color.h"

namespace engine {

// Fog, sky gradient and ambient light as handed to a backend with each frame.
struct RenderEnvironment {
    Color fogColor = Color::rgb8(170, 190, 210);
    float fogDensity = 0.0008f;  // exponential-squared fog
    bool fogEnabled = true;
    Color skyTopColor = Color::rgb8(60, 110, 190);
    Color skyHorizonColor = Color::rgb8(190, 215, 235);
    Color ambientColor = Color::rgb8(90, 95, 110);
};

} // namespace engine
