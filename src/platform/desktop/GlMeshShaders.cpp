#include "platform/desktop/GlMeshShaders.h"

#include "platform/desktop/GlslFog.h"

#include <string>

namespace engine {

namespace {
// Light and highlight change slowly across a face, so each vertex works them out and
// the pixels only blend the results: a software rasteriser pays per pixel. The fog
// stays per pixel: it changes fastest across the large faces of the ground.
const char* vertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // offset in xy, tiling in zw
uniform vec4 uColor;
out vec2 vUv;
out vec4 vBase;
#ifndef UNLIT
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec3 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform float uPointRanges[4];
out vec3 vAmbient;    // the light that shadows leave alone
out vec3 vSun;        // the sun's share, held back in shadow
out float vShine;     // highlight strength
out vec3 vWorld;
// Squarings instead of pow: a software rasteriser works pow out as a logarithm and an exponential.
float power48(float x) {
    float x4 = x * x * x * x;
    float x16 = x4 * x4 * x4 * x4;
    return x16 * x16 * x16;
}
void light(vec3 world) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toSun = -uSunDirection;
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositions[i] - world;
        float falloff = clamp(1.0 - length(offset) / uPointRanges[i], 0.0, 1.0);
        vAmbient += uPointColors[i] * max(dot(n, normalize(offset)), 0.0) * falloff * falloff;
    }
#endif
    vSun = uSunColor * max(dot(n, toSun), 0.0);
    vShine = power48(max(dot(n, normalize(toSun + normalize(uEye - world))), 0.0)) * 0.25;
}
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vBase = uColor * aColor;
#ifndef UNLIT
    light(world.xyz);
    vWorld = world.xyz;
#endif
#ifdef SHADOWS
    // The sun's projection is flat, so its coordinates interpolate exactly and each
    // vertex works them out once for its pixels. Looking up a little off the surface
    // keeps faces from shadowing themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(uNormalMatrix * aNormal) * 0.06, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* fragmentBody = R"(
in vec2 vUv;
in vec4 vBase;
uniform sampler2D uTexture;
out vec4 fragColor;
#ifndef UNLIT
in vec3 vAmbient;
in vec3 vSun;
in float vShine;
in vec3 vWorld;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
// How much of the sun reaches this point, fading out towards the map's edges. The
// map's linear filter compares the four nearest texels in one lookup: four lookups
// cost a software rasteriser a millisecond a frame for edges a shade softer.
float sunlight() {
    vec3 c = vShadow;
    if (c.z >= 1.0) return 1.0;
    float edge = smoothstep(0.42, 0.5, max(abs(c.x - 0.5), abs(c.y - 0.5)));
    return mix(texture(uShadowMap, c), 1.0, edge);
}
#else
float sunlight() { return 1.0; }
#endif
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUv) * vBase;
#else
    vec4 base = vBase;
#endif
#ifdef UNLIT
    fragColor = base;
#else
    float sun = sunlight();
    vec3 colour = base.rgb * (vAmbient + vSun * sun) + uSunColor * (vShine * sun);
    fragColor = vec4(mix(uFogColor, colour, fogShare(vWorld)), base.a);
#endif
}
)";

// The version line and a define per feature, heading both stages.
std::string header(GlMeshShaders::Features features) {
    std::string source = "#version 330 core\n";
    if (features.textured) source += "#define TEXTURED\n";
    if (features.unlit) source += "#define UNLIT\n";
    if (features.shadows) source += "#define SHADOWS\n";
    if (features.pointLights) source += "#define POINT_LIGHTS\n";
    return source;
}
} // namespace

GlShader& GlMeshShaders::get(Features features) {
    std::unique_ptr<GlShader>& program = programs_[size_t(features.index())];
    if (!program) {
        const std::string head = header(features);
        program = std::make_unique<GlShader>("mesh " + std::to_string(features.index()), (head + glslFog + vertexBody).c_str(),
                                             (head + glslFog + fragmentBody).c_str());
    }
    return *program;
}

} // namespace engine
