#pragma once

#include "platform/core/math/Color.h"
#include "platform/render/RenderEnvironment.h"

namespace engine {

// The scene-wide look that scene builders set; every test starts from the defaults.
struct RenderSettings {
    static inline Color fogColor = RenderEnvironment{}.fogColor;
    static inline float fogDensity = RenderEnvironment{}.fogDensity;
    static inline bool fogEnabled = RenderEnvironment{}.fogEnabled;
    static inline Color skyTopColor = RenderEnvironment{}.skyTopColor;
    static inline Color skyHorizonColor = RenderEnvironment{}.skyHorizonColor;
    static inline Color ambientColor = RenderEnvironment{}.ambientColor;

    static RenderEnvironment snapshot();
    static void restore(const RenderEnvironment& environment);
};

} // namespace engine
