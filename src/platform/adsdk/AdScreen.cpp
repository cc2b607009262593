/*
 * Builds the simulated ads as object trees under canvases that outlast scene loads. A banner is a
 * single picture on its root, which the caller gets back and destroys. A full-screen ad stacks a
 * covering picture, a countdown, a notice and a close control, then hands its timing and closing
 * to the FullScreenAd on the root. Pictures are drawn on first use and kept until setArt replaces
 * the drawings.
 */
#include "platform/adsdk/AdScreen.h"

#include "platform/adsdk/FullScreenAd.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

GameObject& overlay(const std::string& name, int sortingOrder) {
    auto& root = GameObject::create(name);
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().sortingOrder = sortingOrder;
    dontDestroyOnLoad(root);
    return root;
}

GameObject& element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect(anchor, position, size);
    return object;
}

Text& words(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, int fontSize) {
    auto& label = element(parent, name, {0.5f, 0.5f}, position, {900.f, 60.f}).addComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    // Presses go through the text to what lies under it, such as the close button beneath its X.
    label.raycastTarget = false;
    return label;
}

} // namespace

SpritePtr AdScreen::drawnOnce(const AdArt::Drawing& drawing, SpritePtr& picture) {
    // A missing drawing leaves the picture null; a drawing that returned null is tried again next
    // time.
    if (!picture && drawing) picture = drawing();
    return picture;
}

// A size other than the two named here gets the 320x50 banner picture.
SpritePtr AdScreen::pictureFor(AdSize size) {
    if (size == AdSize::mediumRectangle()) return drawnOnce(art_.rectangle, drawn_.rectangle);
    if (size == AdSize::leaderboard()) return drawnOnce(art_.leaderboard, drawn_.leaderboard);
    return drawnOnce(art_.banner, drawn_.banner);
}

GameObject& AdScreen::showBanner(const std::string& name, AdSize size, BannerPlace place) {
    auto& root = overlay(name, bannerSortingOrder);
    // Placed so that the banner's own edge or corner meets its anchor.
    const Vector2 toEdge{(0.5f - place.anchor.x) * size.width, (0.5f - place.anchor.y) * size.height};
    // A 320x50 banner at the top, anchor (0.5, 1), gets toEdge (0, -25), which puts its centre 25
    // below the edge; at the bottom-right it is (-160, 25).
    auto& picture = element(root, "Picture", place.anchor, toEdge + place.offset, {size.width, size.height});
    auto& image = picture.addComponent<Image>();
    image.sprite = pictureFor(size);
    image.color = image.sprite ? Color::white() : Color{0.9f, 0.9f, 0.95f, 1.f};
    return root;
}

void AdScreen::showFullScreen(const std::string& name, float seconds, std::function<void()> closed) {
    auto& root = overlay("FullScreenAd", fullScreenSortingOrder);
    auto& ad = root.addComponent<FullScreenAd>();
    // The picture covers the screen and so takes every press until the ad closes.
    auto& picture = GameObject::create("Picture", &root.transform());
    picture.addComponent<RectTransform>().stretch();
    auto& image = picture.addComponent<Image>();
    image.sprite = drawnOnce(art_.fullScreen, drawn_.fullScreen);
    image.color = image.sprite ? Color::white() : Color{0.1f, 0.1f, 0.15f, 1.f};
    ad.countdown = &words(root, "Countdown", {}, {0.f, 0.f}, 26);
    // Spans 580 to 100 left of the right edge, clear of the close control, which reaches 82.
    ad.countdown->rectTransform()->setRect({1.f, 1.f}, {-340.f, -50.f}, {480.f, 50.f});
    ad.countdown->alignment = TextAnchor::MiddleRight;
    words(root, "Notice", "Advertisement", {0.f, 0.f}, 22).rectTransform()->setRect({0.f, 1.f}, {130.f, -30.f},
                                                                                       {220.f, 40.f});

    auto& close = element(root, "Close", {1.f, 1.f}, {-50.f, -50.f}, {64.f, 64.f});
    close.addComponent<Image>().color = {0.f, 0.f, 0.f, 0.75f};
    words(close, "Label", "X", {}, 34).rectTransform()->setRect({0.5f, 0.5f}, {}, {64.f, 64.f});
    // The captured ad sits on the same root as the button, so the two go together.
    close.addComponent<Button>().onClick.addListener([&ad] { ad.close(); });
    close.setActive(false);

    ad.what = name;
    ad.secondsLeft = seconds;
    ad.closesOnItsOwn = closesOnItsOwn_;
    ad.closeControl = &close;
    ad.closed = std::move(closed);
}

} // namespace engine
