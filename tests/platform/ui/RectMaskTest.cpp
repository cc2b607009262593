#include "UiScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <optional>

using namespace engine;

namespace {

class RectMaskTest : public UiScene {
protected:
    // A 400x200 viewport in the middle of the screen with a mask on it.
    RectMaskTest() : viewport(element("Viewport", {}, {400, 200})) {
        viewport.gameObject().addComponent<RectMask>();
    }

    std::optional<Rect> clipOf(const std::string& name) {
        engine.tick(1.f / 60.f);
        const GameObject* object = GameObject::find(name);
        for (const UiDrawItem& item : events().drawList())
            if (item.rect == object->getComponent<RectTransform>()->screenRect()) return item.clip;
        ADD_FAILURE() << name << " is not drawn";
        return std::nullopt;
    }

    Image& viewport;
    const Rect viewportRect{440, 260, 400, 200};
};

TEST_F(RectMaskTest, ChildrenAreClippedToTheMaskAndTheMaskItselfIsNot) {
    element("Page", {300, 0}, {400, 200}, &viewport.gameObject());
    auto& label = GameObject::create("Label", &GameObject::find("Canvas/Viewport/Page")->transform());
    label.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {}, {100, 40});
    label.addComponent<Text>().text = "page one";
    element("Outside", {0, 300}, {50, 50});

    EXPECT_EQ(clipOf("Canvas/Viewport/Page"), viewportRect);
    EXPECT_EQ(clipOf("Canvas/Viewport/Page/Label"), viewportRect);  // grandchildren too
    EXPECT_EQ(clipOf("Canvas/Viewport"), std::nullopt);
    EXPECT_EQ(clipOf("Canvas/Outside"), std::nullopt);

    // A disabled mask clips nothing.
    viewport.gameObject().getComponent<RectMask>()->setEnabled(false);
    EXPECT_EQ(clipOf("Canvas/Viewport/Page"), std::nullopt);
}

TEST_F(RectMaskTest, NestedMasksClipToTheirOverlap) {
    Image& inner = element("Inner", {150, 50}, {200, 200}, &viewport.gameObject());
    inner.gameObject().addComponent<RectMask>();
    element("Item", {}, {50, 50}, &inner.gameObject());
    // Inner spans x 690..890, y 310..510; the viewport ends at x 840, y 460.
    EXPECT_EQ(clipOf("Canvas/Viewport/Inner/Item"), (Rect{690, 310, 150, 150}));
}

TEST_F(RectMaskTest, AButtonMaskedAwayTakesNoPointer) {
    int clicks = 0;
    auto& button = element<Button>("Page", {300, 0}, {400, 200}, &viewport.gameObject());
    button.onClick.addListener([&clicks] { ++clicks; });
    // The page's centre lies beyond the viewport's right edge: not reachable there ...
    EXPECT_FALSE(events().press(button.gameObject()));
    tap({900, 360});
    EXPECT_EQ(clicks, 0);
    // ... but its part inside the viewport still clicks.
    tap({800, 360});
    EXPECT_EQ(clicks, 1);
}

} // namespace
