#pragma once

#include <epoxy/gl.h>

namespace engine {

// Gives a mip level of the bound 2D texture its size and, unless null, its RGBA8 rows. It is
// stored as BGRA, the only layout llvmpipe's fast path for screen-aligned rectangles samples: the
// unsized format lets the storage follow the BGRA declaration, and the driver swizzles the rows.
inline void defineBgraLevel(int level, int width, int height, const void* rgbaPixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (rgbaPixels)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgbaPixels);
}

} // namespace engine
