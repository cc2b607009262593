/*
 * Turns each drawing call into a command, kept in call order until beginFrame or coverAll empties
 * the list.
 */
#include "platform/ui/Gui.h"

namespace engine {

void Gui::beginFrame() {
    commands_.clear();
    color = Color::white();
}

void Gui::drawTexture(Rect rect, const TexturePtr& texture) {
    if (!texture) return;
    record({GuiCommand::Kind::Texture, rect, {}, texture, nullptr, {}, 0});
}

void Gui::drawSprite(Rect rect, const SpritePtr& sprite) {
    if (!sprite) return;
    record({GuiCommand::Kind::Sprite, rect, {}, nullptr, sprite, {}, 0});
}

void Gui::label(Rect rect, std::string text, int fontSize) {
    record({GuiCommand::Kind::Label, rect, {}, nullptr, nullptr, std::move(text), fontSize});
}

// Stamps the current tint over the blank colour the callers pass, so changing color later leaves
// earlier commands alone.
void Gui::record(GuiCommand command) {
    command.color = color;
    commands_.push_back(std::move(command));
}

} // namespace engine
