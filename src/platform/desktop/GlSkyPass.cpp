/*
 * Shades the sky over the part of the screen that SkyArea leaves, by turning each corner into a
 * view ray and colouring pixels by the ray's direction. It relies on the depth buffer already
 * holding the opaque meshes, and puts the depth function and depth writes back when done.
 */
#include "platform/desktop/GlSkyPass.h"

#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/SkyArea.h"

#include <string>

namespace engine {

namespace {
// The ray to a far-plane point is linear across the screen, so it is worked out
// per corner; each pixel only normalises it.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec4 farPoint = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - uEye;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// Colour follows the ray's height: towards uTop above the horizon, and below it darker until
// height -1/3, where the clamp ends the change. Fog fades fast with height: at 0.1, power12(0.9)
// is about 0.28, so an amount of 0.85 leaves about 0.24. uSunDirection is where the light travels,
// hence the minus; power600 makes the small bright disc and power12 the wide faint glow.
const char* fragmentSource = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uFog;
uniform float uFogAmount;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
// Powers by multiplication: a software rasteriser works pow out as a logarithm and an exponential.
float power12(float x) {
    float x4 = x * x * x * x;
    return x4 * x4 * x4;
}
float power600(float x) {
    float x12 = power12(x);
    float x60 = x12 * x12 * x12 * x12 * x12;
    float x300 = x60 * x60 * x60 * x60 * x60;
    return x300 * x300;
}
void main() {
    vec3 direction = normalize(vRay);
    float height = direction.y;
    vec3 colour = height > 0.0 ? mix(uHorizon, uTop, pow(height, 0.6))
                               : mix(uHorizon, uHorizon * vec3(0.55, 0.6, 0.65), clamp(-height * 3.0, 0.0, 1.0));
    colour = mix(colour, uFog, uFogAmount * power12(1.0 - abs(height)));
    float toSun = max(dot(direction, -uSunDirection), 0.0);
    colour += uSunColor * (power600(toSun) * 1.5 + power12(toSun) * 0.18);
    fragColor = vec4(colour, 1.0);
}
)";
} // namespace

GlSkyPass::GlSkyPass() : shader_("sky", vertexSource, fragmentSource) {}

void GlSkyPass::draw(const CameraView& camera, const GlSceneLighting& lighting, const GroundExtent& ground,
                     float drawDistance) {
    const std::vector<Vector2> area = SkyArea::of(camera, ground, drawDistance);
    // No sky can show, so the matrix inverse and the draw are spared.
    if (area.empty()) return;
    const RenderEnvironment& environment = lighting.environment;
    // Takes a screen corner on the far plane back to a world position; the shader subtracts the
    // eye to get the ray.
    Matrix4x4 inverse = (camera.projection * camera.view).inverse();
    shader_.use();
    glUniformMatrix4fv(shader_.uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m.data());
    glUniform3f(shader_.uniform("uEye"), camera.position.x, camera.position.y, camera.position.z);
    glUniform3f(shader_.uniform("uTop"), environment.skyTopColor.r, environment.skyTopColor.g, environment.skyTopColor.b);
    glUniform3f(shader_.uniform("uHorizon"), environment.skyHorizonColor.r, environment.skyHorizonColor.g,
                environment.skyHorizonColor.b);
    glUniform3f(shader_.uniform("uFog"), environment.fogColor.r, environment.fogColor.g, environment.fogColor.b);
    glUniform1f(shader_.uniform("uFogAmount"), environment.fogEnabled ? 0.85f : 0.f);
    glUniform3f(shader_.uniform("uSunDirection"), lighting.sunDirection.x, lighting.sunDirection.y,
                lighting.sunDirection.z);
    glUniform3f(shader_.uniform("uSunColor"), lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
    // At the far plane behind what is already drawn: only the uncovered pixels are shaded.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1, the same as a cleared depth buffer, so GL_LESS would reject
    // all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // A fan joins each point to the first, so the points have to run in order around the outline.
    area_.draw(GL_TRIANGLE_FAN, area);
    // Later passes get the usual test back, and a depth clear needs writes turned on.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

} // namespace engine
