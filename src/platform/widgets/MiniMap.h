#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/widgets/MapMarker.h"

#include <vector>

namespace engine {

// A heading-up map centred on the followed transform: it lists the shown markers of its
// scene and where each sits on the map, for a renderer to draw.
class MiniMap : public Behaviour {
public:
    Ref<Transform> target;
    float range = 500.f;  // metres from the centre to the rim

    // Shown markers on active objects of this map's scene; empty without a target.
    std::vector<MapMarker*> markers() const;
    // Map units: the target at 0,0, its heading along +y, range metres at length 1.
    // Markers farther than range are pinned to the rim in their direction.
    Vector2 mapPosition(const MapMarker& marker) const;
};

} // namespace engine
