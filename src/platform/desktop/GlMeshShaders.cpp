#include "platform/desktop/GlMeshShaders.h"

#include "platform/desktop/GlslFog.h"

#include <string>

namespace engine {

namespace {
// Light and highlight change slowly across a face, so each vertex works them out and
// the pixels only blend the results: a software rasteriser pays per pixel. The fog's
// exponential stays per pixel: it changes fastest across the large faces of the ground;
// its offset from the eye is linear, so the vertices work that out.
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
#ifdef UNLIT
out vec4 vBase;
#else
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec3 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform float uPointRanges[4];
// The surface's colour lit by what shadows leave alone, and by the sun with its highlight
// (held back in shadow); a texture tints the lit colour but not the highlight.
out vec3 vShade;
#if defined(SHADOWS) || defined(TEXTURED)
out vec3 vSunlit;
#endif
#ifdef TEXTURED
out vec3 vShine;
#endif
out float vAlpha;
out vec3 vFog;
// Squarings instead of pow: a software rasteriser works pow out as a logarithm and an exponential.
float power48(float x) {
    float x4 = x * x * x * x;
    float x16 = x4 * x4 * x4 * x4;
    return x16 * x16 * x16;
}
void light(vec3 world, vec4 base) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toSun = -uSunDirection;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositions[i] - world;
        float falloff = clamp(1.0 - length(offset) / uPointRanges[i], 0.0, 1.0);
        ambient += uPointColors[i] * max(dot(n, normalize(offset)), 0.0) * falloff * falloff;
    }
#endif
    vec3 sun = uSunColor * max(dot(n, toSun), 0.0);
    vec3 shine = uSunColor * (power48(max(dot(n, normalize(toSun + normalize(uEye - world))), 0.0)) * 0.25);
    vShade = base.rgb * ambient;
#ifdef TEXTURED
    vSunlit = base.rgb * sun;
    vShine = shine;
#elif defined(SHADOWS)
    vSunlit = base.rgb * sun + shine;
#else
    vShade += base.rgb * sun + shine;
#endif
    vAlpha = base.a;
}
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
#ifdef UNLIT
    vBase = uColor * aColor;
#else
    light(world.xyz, uColor * aColor);
    vFog = fogOffset(world.xyz);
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

// Every value a pixel interpolates costs a software rasteriser on each pixel and in
// each triangle's setup: the vertices light the surface's colour, and the pixels only
// add the texture, the shadow and the fog.
const char* fragmentBody = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
#ifdef UNLIT
in vec4 vBase;
#else
in vec3 vShade;
#if defined(SHADOWS) || defined(TEXTURED)
in vec3 vSunlit;
#endif
#ifdef TEXTURED
in vec3 vShine;
#endif
in float vAlpha;
in vec3 vFog;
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
#ifdef UNLIT
#ifdef TEXTURED
    fragColor = texture(uTexture, vUv) * vBase;
#else
    fragColor = vBase;
#endif
#else
    float sun = sunlight();
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    vec3 colour = texel.rgb * vShade + (texel.rgb * vSunlit + vShine) * sun;
    float alpha = texel.a * vAlpha;
#elif defined(SHADOWS)
    vec3 colour = vShade + vSunlit * sun;
    float alpha = vAlpha;
#else
    vec3 colour = vShade;
    float alpha = vAlpha;
#endif
    fragColor = vec4(mix(uFogColor, colour, fogShareAt(vFog)), alpha);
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
