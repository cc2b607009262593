/*
 * Applies the component's look to the render settings on being enabled.
 */
#include "platform/render/EnvironmentLook.h"

#include "platform/render/RenderSettings.h"

namespace engine {

void EnvironmentLook::onEnable() { RenderSettings::restore(look); }

} // namespace engine
