/*
 * Sorts a frame's lights into the fixed slots the shaders have room for, and hands the fog
 * settings to a shader.
 */
#include "platform/desktop/GlSceneLighting.h"

#include "platform/desktop/GlShader.h"

namespace engine {

namespace {
Color scaled(Color c, float intensity) { return {c.r * intensity, c.g * intensity, c.b * intensity, 1.f}; }
} // namespace

// Lights are taken in list order: directional lights after the first and other lights past the
// fourth are dropped. Without a directional light the sun keeps its default direction and a black
// colour, so it adds nothing.
GlSceneLighting GlSceneLighting::of(const RenderFrame& frame) {
    GlSceneLighting lighting;
    lighting.environment = frame.environment;
    bool haveSun = false;
    for (const LightData& light : frame.lights) {
        if (light.type == LightType::Directional) {
            // The first directional light is the sun; the shaders have room for one.
            if (haveSun) continue;
            haveSun = true;
            lighting.sunDirection = light.direction.normalized();
            lighting.sunColor = scaled(light.color, light.intensity);
        } else if (lighting.pointCount < maxPointLights) {
            size_t i = size_t(lighting.pointCount++);
            lighting.pointPositions[i] = light.position;
            lighting.pointColors[i] = scaled(light.color, light.intensity);
            lighting.pointRanges[i] = light.range;
        }
    }
    return lighting;
}

// The shader must already be in use, as glUniform calls write to the current program.
void GlSceneLighting::applyFog(GlShader& shader, Vector3 eye) const {
    const Color& fog = environment.fogColor;
    glUniform3f(shader.uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(shader.uniform("uFogColor"), fog.r, fog.g, fog.b);
    // Fog that is off is sent as density 0, not through a switch of its own.
    glUniform1f(shader.uniform("uFogDensity"), environment.fogEnabled ? environment.fogDensity : 0.f);
}

} // namespace engine
