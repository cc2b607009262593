#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/GuiCommand.h"

#include <string>
#include <vector>

namespace engine {

// Immediate-mode drawing of pictures on the screen, recorded each frame for the
// renderer. Rects use the top-left origin with y down, as the HUD code expects.
class Gui {
public:
    // Tint of everything drawn after it is set; white again each frame.
    Color color = Color::white();

    void beginFrame();
    void drawTexture(Rect rect, const TexturePtr& texture);
    void drawSprite(Rect rect, const SpritePtr& sprite);
    void label(Rect rect, std::string text, int fontSize = 18);
    // A full-screen overlay covers what was drawn so far this frame.
    void coverAll() { commands_.clear(); }

    const std::vector<GuiCommand>& commands() const { return commands_; }

private:
    void record(GuiCommand command);

    std::vector<GuiCommand> commands_;
};

} // namespace engine
