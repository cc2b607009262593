#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"

namespace engine {

// Puts its object on the minimap of its scene while it is shown and its object active.
class MapMarker : public Behaviour {
public:
    Color color = Color::white();
    SpritePtr icon;

    bool isShown() const { return shown_; }
    void show() { shown_ = true; }
    void hide() { shown_ = false; }

private:
    bool shown_ = true;
};

} // namespace engine
