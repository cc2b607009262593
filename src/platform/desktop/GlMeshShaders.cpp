#include "platform/desktop/GlMeshShaders.h"

#include "platform/desktop/GlslFog.h"

#include <string>

namespace engine {

namespace {
const char* vertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // offset in xy, tiling in zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vColor = aColor;
#ifdef SHADOWS
    // The sun's projection is flat, so its coordinates interpolate exactly and each
    // vertex works them out once for its pixels. Looking up a little off the surface
    // keeps faces from shadowing themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* fragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec3 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform float uPointRanges[4];
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// Squarings instead of pow: a software rasteriser works pow out as a logarithm and an exponential.
float power48(float x) {
    float x4 = x * x * x * x;
    float x16 = x4 * x4 * x4 * x4;
    return x16 * x16 * x16;
}
#ifdef SHADOWS
in vec3 vShadow;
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
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
#else
    vec4 base = uColor * vColor;
#endif
#ifdef UNLIT
    fragColor = base;
#else
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 toSun = -uSunDirection;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float sun = sunlight();
    light += uSunColor * max(dot(n, toSun), 0.0) * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositions[i] - vWorld;
        float falloff = clamp(1.0 - length(offset) / uPointRanges[i], 0.0, 1.0);
        light += uPointColors[i] * max(dot(n, normalize(offset)), 0.0) * falloff * falloff;
    }
#endif
    float shine = power48(max(dot(n, normalize(toSun + toEye)), 0.0)) * 0.25;
    vec3 colour = base.rgb * light + uSunColor * shine * sun;
    fragColor = vec4(applyFog(colour, vWorld), base.a);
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
        program = std::make_unique<GlShader>("mesh " + std::to_string(features.index()), (head + vertexBody).c_str(),
                                             (head + glslFog + fragmentBody).c_str());
    }
    return *program;
}

} // namespace engine
