#pragma once

namespace engine {

// The drawable size in pixels: the window's, or 1280x720 when headless.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

} // namespace engine
