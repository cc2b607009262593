/*
 * Wraps the shared UiKit in the level's names and colours, and builds on plain layout groups where
 * the kit is not used. Each function creates its object under the given parent and returns it, so
 * a caller can keep adjusting or nesting it.
 */
#include "content/level/LevelUi.h"

#include "content/scenes/UiKit.h"
#include "platform/ui/RectTransform.h"

#include <utility>

using namespace engine;

namespace LevelUi {

GameObject& canvas(const std::string& name, int sortingOrder) {
    auto& object = content::UiKit::canvas(sortingOrder);
    object.name = name;
    return object;
}

GameObject& group(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, bool shown) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, position, size);
    object.setActive(shown);
    return object;
}

GameObject& panel(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, bool shown) {
    auto& object = content::UiKit::panel(parent, name, position, size, shown);
    // Relies on the kit having put an Image on the panel; cover does the same.
    object.getComponent<Image>()->color = panelColor;
    return object;
}

GameObject& cover(GameObject& parent, const std::string& name, Color color, bool shown) {
    auto& object = content::UiKit::fullPanel(parent, name, shown);
    object.getComponent<Image>()->color = color;
    return object;
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize, Color color) {
    auto& words = content::UiKit::label(parent, name, text, position, size, fontSize);
    words.color = color;
    return words;
}

Image& picture(GameObject& parent, const std::string& name, SpritePtr sprite, Vector2 position, Vector2 size,
               Color color) {
    auto& image = group(parent, name, position, size).addComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Pictures are decoration, so they let touches through to whatever lies beneath them.
    image.raycastTarget = false;
    return image;
}

// Colour comes before size here but after it in the kit, so the two swap places in the call.
Button& button(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
               std::function<void()> onClick, Color color, Vector2 size) {
    return content::UiKit::button(parent, name, text, position, std::move(onClick), size, color);
}

// The frame is 12 larger each way, leaving a border of 6 on every side: a 200 by 20 bar gets a 212
// by 32 frame. Only the inner fill is returned, so hiding it leaves the frame on screen.
Image& fillBar(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
    auto& frame = group(parent, name + "Frame", position, size + Vector2{12.f, 12.f});
    frame.addComponent<Image>().color = {0.f, 0.f, 0.f, 0.55f};
    auto& fill = picture(frame, name, nullptr, {}, size, color);
    fill.type = ImageType::Filled;
    fill.fillAmount = 0.f;
    return fill;
}

} // namespace LevelUi
