#pragma once

#include "platform/core/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a mesh reads a texture where it is drawn smaller than its texels.
enum class FilterMode {
    Bilinear,   // from the nearest mip level: half the reads, for soft pictures whose levels hardly differ
    Trilinear,  // blended between the two nearest mip levels
};

// An RGBA picture made in code. Shared by materials, sprites and the HUD;
// `version` grows with every change so a GPU copy knows when to refresh.
class Texture {
public:
    Texture(int width, int height, std::string name = {});

    FilterMode filterMode = FilterMode::Trilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Row 0 is the bottom row.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }

    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    void fill(Color color);
    void fillRect(int x, int y, int w, int h, Color color);

    static uint32_t pack(Color color);
    static Color unpack(uint32_t rgba);

private:
    int width_, height_;
    std::string name_;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
