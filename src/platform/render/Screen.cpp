/*
 * Holds one drawable size for the whole program, against which layouts are scaled, and puts it
 * back to 1280x720 when Statics resets.
 */
#include "platform/render/Screen.h"

#include "platform/core/Statics.h"

#include <algorithm>

namespace engine {

namespace {
struct Size {
    int width = 1280, height = 720;
};
Size& size() {
    static Size s;
    return s;
}
[[maybe_unused]] const bool registered = Statics::onReset([] { size() = Size{}; });
} // namespace

int Screen::width() { return size().width; }
int Screen::height() { return size().height; }
void Screen::setSize(int width, int height) {
    // A size of 0 or less is stored as 1.
    size().width = width > 0 ? width : 1;
    size().height = height > 0 ? height : 1;
}

float Screen::fitScale(float referenceWidth, float referenceHeight) {
    if (referenceWidth <= 0.f || referenceHeight <= 0.f) return 1.f;
    // The smaller ratio fits both sides: 1920x720 against 1280x720 gives min(1.5, 1) = 1.
    return std::min(float(width()) / referenceWidth, float(height()) / referenceHeight);
}

} // namespace engine
