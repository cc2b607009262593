/*
 * Cuts the window into horizontal bands at the covers' edges, finds the open stretches of each
 * band, and joins equal stretches of neighbouring bands. A cover over x 2 to 6 and y 3 to 7 of a
 * 10 by 10 window leaves four boxes: one full-width box on either side in y, and two beside it.
 */
#include "platform/desktop/UncoveredArea.h"

#include <algorithm>
#include <utility>

namespace engine {

// Bands between the covers' top and bottom edges; a box of one band that
// continues the same stretch of the band below grows into it.
std::vector<PixelBox> UncoveredArea::of(int width, int height, const std::vector<PixelBox>& covers) {
    std::vector<int> edges{0, height};
    for (const PixelBox& cover : covers) {
        edges.push_back(std::clamp(cover.y0, 0, height));
        edges.push_back(std::clamp(cover.y1, 0, height));
    }
    std::sort(edges.begin(), edges.end());
    // Repeated edges would make bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<PixelBox> open, below;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        std::vector<PixelBox> stretches = openInBand(width, edges[band], edges[band + 1], covers);
        for (PixelBox& stretch : stretches) {
            auto same = std::find_if(below.begin(), below.end(), [&](const PixelBox& box) {
                return box.x0 == stretch.x0 && box.x1 == stretch.x1 && box.y1 == stretch.y0;
            });
            if (same == below.end()) continue;
            stretch.y0 = same->y0;
            below.erase(same);
        }
        // Boxes that this band did not continue can't grow any more, so they are finished.
        open.insert(open.end(), below.begin(), below.end());
        below = std::move(stretches);
    }
    open.insert(open.end(), below.begin(), below.end());
    return open;
}

std::vector<PixelBox> UncoveredArea::openInBand(int width, int y0, int y1, const std::vector<PixelBox>& covers) {
    std::vector<std::pair<int, int>> hidden;
    // No cover edge lies inside a band, so a cover either spans it or misses it.
    for (const PixelBox& cover : covers)
        if (cover.y0 <= y0 && cover.y1 >= y1 && cover.x1 > cover.x0) hidden.emplace_back(cover.x0, cover.x1);
    std::sort(hidden.begin(), hidden.end());
    std::vector<PixelBox> stretches;
    int x = 0;
    for (const auto& [from, to] : hidden) {
        if (from > x) stretches.push_back({x, y0, std::min(from, width), y1});
        // The maximum keeps a cover nested in a wider one from moving x back: 2 to 8, then 3 to 5,
        // leaves x at 8.
        x = std::max(x, to);
        if (x >= width) break;
    }
    if (x < width) stretches.push_back({x, y0, width, y1});
    return stretches;
}

} // namespace engine
