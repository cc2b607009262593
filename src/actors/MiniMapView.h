#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class MiniMap;
}

// Draws the minimap in the top-right corner: a disc, the shown markers and the player at its centre.
class MiniMapView : public engine::Behaviour {
public:
    engine::Ref<engine::MiniMap> map;
    float size = 190.f;  // reference pixels at 720 lines
    engine::SpritePtr disc, arrow;

    void onGui(engine::Gui& gui) override;
};
