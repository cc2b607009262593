#include "platform/desktop/Screenshot.h"

#include "platform/core/Log.h"
#include "platform/desktop/PngWriter.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

std::vector<uint8_t> Screenshot::readPixels(int width, int height) {
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> bottomUp(stride * size_t(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads from the bottom row up; pictures go top down.
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(size_t(row) * stride), stride,
                    topDown.begin() + std::ptrdiff_t(size_t(height - 1 - row) * stride));
    // The window has no alpha to speak of; keep the file opaque.
    for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

bool Screenshot::write(const std::filesystem::path& path, int width, int height) {
    if (!PngWriter::write(path, width, height, readPixels(width, height))) return false;
    Log::info("Screenshot written to " + path.string());
    return true;
}

} // namespace engine
