/*
 * Builds the widgets that the front-end screens are put together from. Most builders create a
 * child of the given parent, give it a rectangle, add its components and return a reference, so
 * that the caller can adjust the result or wire it up. Labels, buttons, panels and the loading bar
 * go through element and so hang from the parent's centre, while full panels and safe layers take
 * their rectangle from the parent. A screen laid out from the centre can then be passed to
 * pinToEdges, which re-anchors the children it already has.
 */
#include "content/scenes/UiKit.h"

#include "content/art/Pictures.h"
#include "frontend/buttonPressSound.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <utility>

using namespace engine;

namespace content::UiKit {

namespace {
// One picture for every rounded face, so they share a texture and draw in one batch.
const SpritePtr& roundedFace() {
    // Made on the first call and kept from then on; a change to this sprite would show on every
    // rounded image.
    static const SpritePtr face = Pictures::roundedPanel();
    return face;
}
// The anchor (0, 0.5 or 1) and offset from it of a centred place at offset from the middle of extent.
std::pair<float, float> pinned(float offset, float extent) {
    // With an extent of 1280 the middle third ends at about 213 either side. An offset of -560
    // gives anchor 0 and offset 80, 560 gives anchor 1 and offset -80, and 100 stays at anchor
    // 0.5.
    if (offset < -extent / 6.f) return {0.f, offset + extent / 2.f};
    if (offset > extent / 6.f) return {1.f, offset - extent / 2.f};
    return {0.5f, offset};
}
} // namespace

GameObject& element(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& object = GameObject::create(name, &parent.transform());
    // The centre anchor is also what pinToEdges looks for when it picks the children to move.
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, position, size);
    return object;
}

Image& rounded(Image& image) {
    image.sprite = roundedFace();
    image.type = ImageType::Sliced;
    return image;
}

GameObject& canvas(int sortingOrder) {
    auto& object = GameObject::create("Canvas");
    object.addComponent<RectTransform>();
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& panel(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, bool shown) {
    auto& object = element(parent, name, position, size);
    rounded(object.addComponent<Image>()).color = panelColor;
    object.setActive(shown);
    return object;
}

GameObject& fullPanel(GameObject& parent, const std::string& name, bool shown) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().stretch();
    object.addComponent<Image>().color = panelColor;
    object.setActive(shown);
    return object;
}

GameObject& safeLayer(GameObject& parent, const std::string& name, bool shown) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().betweenBannerStrips();
    object.setActive(shown);
    return object;
}

void pinToEdges(GameObject& group, Vector2 referenceSize) {
    for (Transform* child : group.transform().children()) {
        auto* rect = child->gameObject().getComponent<RectTransform>();
        // Stretched children and those already moved to an edge are passed over, so a second call
        // does not shift them again.
        if (!rect || !(rect->anchorMin == Vector2{0.5f, 0.5f}) || !(rect->anchorMax == Vector2{0.5f, 0.5f})) continue;
        auto [anchorX, x] = pinned(rect->anchoredPosition.x, referenceSize.x);
        auto [anchorY, y] = pinned(rect->anchoredPosition.y, referenceSize.y);
        rect->anchorMin = rect->anchorMax = {anchorX, anchorY};
        rect->anchoredPosition = {x, y};
    }
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize) {
    auto& words = element(parent, name, position, size).addComponent<Text>();
    words.text = text;
    words.fontSize = fontSize;
    words.color = textColor;
    // Lets the pointer through to what lies behind, so a button's caption does not take the press
    // meant for its face.
    words.raycastTarget = false;
    return words;
}

Button& button(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
               std::function<void()> onClick, Vector2 size, Color color) {
    auto& object = element(parent, name, position, size);
    rounded(object.addComponent<Image>()).color = color;
    auto& control = object.addComponent<Button>();
    auto& click = object.addComponent<buttonPressSound>();
    // Added ahead of the caller's action, to keep the order of sound first and action second.
    control.onClick.addListener(click, &buttonPressSound::buttonPressEffect);
    control.onClick.addListener(std::move(onClick));
    label(object, "Label", text, {}, size, 28);
    return control;
}

Image& loadingBar(GameObject& parent, Vector2 position) {
    auto& frame = element(parent, "LoadingBarFrame", position, {620.f, 34.f});
    frame.addComponent<Image>().color = {0.f, 0.f, 0.f, 0.6f};
    // The frame shows 10 units at each end of the bar and 7 above and below it. The caller gets
    // the fill, not the frame, and moves the bar through fillAmount.
    auto& fill = element(frame, "LoadingBar", {}, {600.f, 20.f}).addComponent<Image>();
    fill.color = {0.35f, 0.85f, 0.45f, 1.f};
    fill.type = ImageType::Filled;
    fill.fillAmount = 0.f;
    fill.raycastTarget = false;
    return fill;
}

void paceAsMenu() {
    constexpr int menuPicturesPerSecond = 30;
    // The cap belongs to the scene that is active at the time of the call, so call this once the
    // menu's own scene is the active one.
    SceneManager::activeScene().frameRateCap = menuPicturesPerSecond;
}

} // namespace content::UiKit
