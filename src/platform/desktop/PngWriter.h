#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA8 pictures as PNG files (screenshots, the game's icons).
class PngWriter {
public:
    // `rgba` holds width*height pixels, row 0 at the top. Returns false (and logs
    // why) when the file cannot be written.
    static bool write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);
    // A picture made in code, turned the right way up.
    static bool write(const std::filesystem::path& path, const Texture& texture);
};

} // namespace engine
