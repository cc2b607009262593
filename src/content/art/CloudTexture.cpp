#include "content/art/CloudTexture.h"

#include "platform/core/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <memory>

using namespace engine;

namespace {

constexpr int size = 128;

// A fixed pseudo-random value per lattice point, wrapped to the tile so the edges meet.
float lattice(int x, int y, int period) {
    uint32_t h = uint32_t((x % period + period) % period) * 374761393u + uint32_t((y % period + period) % period) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xffffu) / 65535.f;
}

float smooth(float t) { return t * t * (3.f - 2.f * t); }

float valueNoise(float x, float y, int period) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
    float bottom = Mathf::lerp(lattice(x0, y0, period), lattice(x0 + 1, y0, period), fx);
    float top = Mathf::lerp(lattice(x0, y0 + 1, period), lattice(x0 + 1, y0 + 1, period), fx);
    return Mathf::lerp(bottom, top, fy);
}

// Four octaves, each twice as fine and half as strong.
float clouds(float u, float v) {
    float sum = 0.f, weight = 0.5f;
    int period = 4;
    for (int octave = 0; octave < 4; ++octave, period *= 2, weight *= 0.5f)
        sum += weight * valueNoise(u * float(period), v * float(period), period);
    return sum / 0.9375f;
}

} // namespace

namespace CloudTexture {

TexturePtr build() {
    auto texture = std::make_shared<Texture>(size, size, "clouds");
    // Soft all over: its mip levels blend into each other unaided, and a software
    // rasteriser reads half the texels for the deck that spans the sky.
    texture->filterMode = FilterMode::Bilinear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float density = clouds(float(x) / float(size), float(y) / float(size));
            float alpha = smooth(Mathf::inverseLerp(0.45f, 0.75f, density));
            texture->setPixel(x, y, {1.f, 1.f, 1.f, alpha});
        }
    return texture;
}

} // namespace CloudTexture
