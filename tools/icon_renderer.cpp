// Renders the game's icon at one size into a PNG file; the build makes the
// desktop's icons with it, so they come from the same art code as the game.
#include "app/ParseNumber.h"
#include "content/AircraftCatalogue.h"
#include "content/art/Pictures.h"
#include "platform/desktop/PngWriter.h"

#include <iostream>

namespace {
constexpr int largestIcon = 1024;
} // namespace

int main(int argc, char** argv) {
    const auto size = argc == 3 ? app::parseNumber<int>(argv[1]) : std::nullopt;
    if (!size || *size < 1 || *size > largestIcon) {
        std::cerr << "usage: icon_renderer SIZE FILE.png   (SIZE 1 to " << largestIcon << " pixels)\n";
        return 2;
    }
    const auto icon = Pictures::icon(aircraftCatalogue().front(), *size);
    return engine::PngWriter::write(argv[2], *icon) ? 0 : 1;
}
