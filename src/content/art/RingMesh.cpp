/*
 * Lathes a small circle into a torus whose tube spans radius - thickness to radius + thickness.
 */
#include "content/art/RingMesh.h"

#include "content/art/MeshParts.h"
#include "platform/core/math/Mathf.h"

#include <cmath>
#include <memory>
#include <vector>

namespace RingMesh {

engine::MeshPtr build(float radius, float thickness) {
    constexpr int tubeSections = 8;
    std::vector<engine::Vector2> profile;
    // The tube's cross-section, walked so that its normals face outward.
    for (int i = 0; i <= tubeSections; ++i) {
        // The ninth point repeats the first at a full turn, closing the tube.
        float angle = 2.f * engine::Mathf::PI * float(i) / float(tubeSections);
        profile.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
    }
    auto ring = std::make_shared<engine::Mesh>();
    ring->name = "ring";
    // The lathe spins about Y; the turn stands the ring up.
    ring->append(*MeshParts::lathe(profile, 32), MeshParts::place({}, {90.f, 0.f, 0.f}));
    return ring;
}

} // namespace RingMesh
