#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// The picture on the default framebuffer, before it is shown.
class Screenshot {
public:
    // RGBA8, row 0 at the top.
    static std::vector<uint8_t> readPixels(int width, int height);
    // Returns false (logged) when the file cannot be written.
    static bool write(const std::filesystem::path& path, int width, int height);
};

} // namespace engine
