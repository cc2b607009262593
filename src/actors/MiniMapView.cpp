/*
 * Lays the disc, the marker dots and the player's arrow over one another in that order, all sized
 * by the canvas scale. The map gives marker positions as fractions of the disc's radius.
 */
#include "actors/MiniMapView.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/widgets/MiniMap.h"

using namespace engine;

namespace {
constexpr float margin = 16.f;
constexpr float dotSize = 12.f;
} // namespace

void MiniMapView::onGui(Gui& gui) {
    if (!map || !map->target) return;
    // Scaled as the canvases are, below the banner strip.
    float scale = Screen::fitScale(1280.f, 720.f);
    float diameter = size * scale;
    // On a 1280 wide screen at scale 1 the default disc starts at x = 1280 - 190 - 16 = 1074.
    Rect area{float(Screen::width()) - diameter - margin * scale, (Canvas::bannerStrip + margin) * scale, diameter,
              diameter};
    Vector2 centre = area.center();
    gui.color = {0.05f, 0.1f, 0.16f, 0.7f};
    gui.drawSprite(area, disc);
    float dot = dotSize * scale;
    for (MapMarker* marker : map->markers()) {
        Vector2 at = map->mapPosition(*marker);
        // Map +y is ahead; the Gui's y runs down the screen.
        Vector2 pixel{centre.x + at.x * diameter * 0.5f, centre.y - at.y * diameter * 0.5f};
        gui.color = marker->color;
        gui.drawSprite({pixel.x - dot * 0.5f, pixel.y - dot * 0.5f, dot, dot}, marker->icon ? marker->icon : disc);
    }
    gui.color = Color::white();
    // Drawn last so that it covers dots near the centre.
    gui.drawSprite({centre.x - dot * 0.7f, centre.y - dot * 0.7f, dot * 1.4f, dot * 1.4f}, arrow);
}
