/*
 * Checks that a pointing hand attached to a menu control is drawn in the right place among the
 * other pictures. The fixture builds a small menu and applies PointingHand::sortAbove to the hand;
 * tests open or rearrange the panel, tick the engine and look up the hand's position in the
 * EventSystem's list of graphics. A later position means drawn on top, and absence from the list
 * means hidden.
 */
#include "ActorScene.h"

#include "actors/PointingHand.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

using namespace engine;

namespace {

// All pictures get the same rectangle, so they overlap and only the drawing order decides which is
// in sight.
GameObject& picture(const std::string& name, GameObject& parent) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    object.addComponent<Image>();
    return object;
}

// A hand on a menu's first button, a later button it hangs over, and a panel that opens over both.
class PointingHandTest : public ActorScene {
protected:
    PointingHandTest() {
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        PointingHand::sortAbove(hand, control);
        panel.addComponent<Modal>();
        panel.setActive(false);
    }
    // Position in the drawing order. For an object that is not drawn the search runs to the end
    // and gives the size of the list, which is what handDrawn() tests for.
    size_t drawnAt(const GameObject& object) {
        const auto drawn = engine.system<EventSystem>().graphics();
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](Graphic* g) { return &g->gameObject() == &object; });
        return size_t(found - drawn.begin());
    }
    bool handDrawn() { return drawnAt(hand) < engine.system<EventSystem>().graphics().size(); }

    // These members are built in this order before the constructor body runs, so a parent must be
    // declared above its children. The order is also that of the siblings on the canvas.
    GameObject& canvas = GameObject::create("Canvas");
    GameObject& control = picture("Play", canvas);
    GameObject& hand = picture("Hand", control);
    GameObject& neighbour = picture("Settings", canvas);
    GameObject& panel = picture("SettingsPanel", canvas);
};

TEST_F(PointingHandTest, TheHandDrawsOverTheControlsAfterItsOwnAndHidesUnderAPanelThatDoesNotHoldIt) {
    engine.tick(1.f / 60.f);
    ASSERT_TRUE(handDrawn());
    // The hand is a child of the first button, so by its place in the tree alone it would come
    // before the neighbour and be covered.
    EXPECT_GT(drawnAt(hand), drawnAt(neighbour));

    panel.setActive(true);
    engine.tick(1.f / 60.f);
    EXPECT_FALSE(handDrawn());

    panel.setActive(false);
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(handDrawn());
}

TEST_F(PointingHandTest, AHandInsideTheOpenPanelStaysInSight) {
    // The control takes its child, the hand, along into the panel, so the open panel now holds it.
    control.transform().setParent(&panel.transform());
    panel.setActive(true);
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(handDrawn());
}

TEST_F(PointingHandTest, TheHandStaysInFullSightOverADimmedControl) {
    // A CanvasGroup normally fades its children too, and the hand is a child of the control.
    control.addComponent<CanvasGroup>().alpha = 0.3f;
    engine.tick(1.f / 60.f);
    const auto drawn = engine.system<EventSystem>().drawList();
    // Positions found in graphics() are used as indices into drawList(), which works only while
    // both lists keep the same order.
    EXPECT_FLOAT_EQ(drawn[drawnAt(control)].color.a, 0.3f);
    EXPECT_FLOAT_EQ(drawn[drawnAt(hand)].color.a, 1.f);
}

} // namespace
