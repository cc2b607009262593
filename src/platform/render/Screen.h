#pragma once

namespace engine {

// The drawable size in pixels: the window's, or 1280x720 when headless.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
    // How much a layout made for the reference size grows to fit whole into the screen.
    static float fitScale(float referenceWidth, float referenceHeight);
};

} // namespace engine
