#include "platform/desktop/SkyArea.h"

#include "platform/desktop/DrawLimit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::vector<Vector2> wholeScreen{{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};

bool perspective(const Matrix4x4& projection) { return projection.at(3, 3) == 0.f; }
} // namespace

std::vector<Vector2> SkyArea::of(const CameraView& camera, const GroundExtent& ground, float drawDistance) {
    const float reach = groundReach(camera, ground, drawDistance);
    const float height = camera.position.y - ground.lowest;
    if (reach <= 0.f || height <= 0.f) return wholeScreen;
    // A ray at least height / reach (of its length) downwards meets the lowest height, and
    // so the ground, within the reach. The rays to the far plane's points are affine across
    // the screen, so their heights are too; only their lengths are not, and the longest
    // (at a corner) keeps the line on the safe side.
    const Matrix4x4 inverse = (camera.projection * camera.view).inverse();
    std::vector<Vector3> rays;
    float longest = 0.f;
    for (Vector2 corner : wholeScreen) {
        rays.push_back(inverse.multiplyPoint({corner.x, corner.y, 1.f}) - camera.position);
        longest = std::max(longest, rays.back().magnitude());
    }
    std::vector<float> above;
    for (const Vector3& ray : rays) above.push_back(ray.y + height / reach * longest);
    return clipped(wholeScreen, above);
}

float SkyArea::groundReach(const CameraView& camera, const GroundExtent& ground, float drawDistance) {
    if (ground.reach <= 0.f || !perspective(camera.projection)) return 0.f;
    const float offCentre = std::max(std::abs(camera.position.x - ground.centre.x),
                                     std::abs(camera.position.z - ground.centre.y));
    return std::min(ground.reach - offCentre, drawLimit(camera.projection, drawDistance));
}

// One Sutherland-Hodgman step: the corners kept, and a new one where an edge crosses zero.
std::vector<Vector2> SkyArea::clipped(const std::vector<Vector2>& screen, const std::vector<float>& above) {
    std::vector<Vector2> kept;
    for (size_t i = 0; i < screen.size(); ++i) {
        const size_t next = (i + 1) % screen.size();
        const float here = above[i], there = above[next];
        if (here >= 0.f) kept.push_back(screen[i]);
        if ((here >= 0.f) != (there >= 0.f))
            kept.push_back(screen[i] + (screen[next] - screen[i]) * (here / (here - there)));
    }
    return kept;
}

} // namespace engine
