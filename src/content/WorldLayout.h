#pragma once

#include "platform/core/math/Vector3.h"

// Fixed geography shared by every level: two airfields in a valley ringed by hills.
namespace WorldLayout {

struct Runway {
    engine::Vector3 centre;
    float length;
    float width;
    // Runways run along +Z; the threshold is the southern end.
    engine::Vector3 threshold() const { return {centre.x, centre.y, centre.z - length * 0.5f}; }
};

inline constexpr Runway homeField{{0.f, 0.f, 0.f}, 900.f, 36.f};
inline constexpr Runway ridgeField{{1400.f, 0.f, 3000.f}, 900.f, 36.f};

inline constexpr float worldHalfSize = 6000.f;  // the ground spans ±this on X and Z
inline constexpr float valleyRadius = 4200.f;   // hills rise beyond this distance from the airfields' axis

} // namespace WorldLayout
