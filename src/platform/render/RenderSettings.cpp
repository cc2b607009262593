/*
 * Copies the static settings to and from a RenderEnvironment, and registers a reset that restores
 * its defaults.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Statics.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { RenderSettings::restore(RenderEnvironment{}); });
}

RenderEnvironment RenderSettings::snapshot() {
    // Values are matched by position, so they must follow RenderEnvironment's field order; swapped
    // colours would still compile.
    return {fogColor, fogDensity, fogEnabled, skyTopColor, skyHorizonColor, ambientColor};
}

void RenderSettings::restore(const RenderEnvironment& environment) {
    fogColor = environment.fogColor;
    fogDensity = environment.fogDensity;
    fogEnabled = environment.fogEnabled;
    skyTopColor = environment.skyTopColor;
    skyHorizonColor = environment.skyHorizonColor;
    ambientColor = environment.ambientColor;
}

} // namespace engine
