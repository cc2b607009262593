/*
 * Checks which control a pointer hit ends up at, when a press becomes a click or a drag, and what
 * the draw list holds. Input comes in two ways: pointer positions fed in directly, and presses
 * aimed at an object, which are queued and played over later frames, so those tests must run
 * frames before they count clicks. Small recorders attached to the controls hold the outcome. Hit
 * testing and drawing share one order, in which what is drawn last is hit first.
 */
#include "UiScene.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts the clicks of the button it is wired to. The listener keeps a pointer to this object, so
// it must stay at the same address and outlive any click on that button; the tests therefore wire
// it as a local that is neither copied nor moved.
struct Counted {
    int clicks = 0;
    void wire(Button& button) {
        button.onClick.addListener([this] { ++clicks; });
    }
};

// Records the drag callbacks in the order they arrive, so a test can compare the whole sequence.
// It has to be a component as well as a receiver, since it is found through the object it sits on.
struct DragLog : Behaviour, DragReceiver {
    std::vector<std::string> calls;
    void onBeginDrag(const PointerEvent&) override { calls.push_back("begin"); }
    void onDrag(const PointerEvent&) override { calls.push_back("drag"); }
    void onEndDrag(const PointerEvent&) override { calls.push_back("end"); }
};

using EventSystemTest = UiScene;

TEST_F(EventSystemTest, ClickReachesOnlyTheTopmostControl) {
    Counted below, above;
    below.wire(element<Button>("Below", {}, {200, 100}));
    // Both buttons cover the same area, and the one created later lies on top.
    above.wire(element<Button>("Above", {}, {200, 100}));
    tap(centre);
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(above.clicks, 1);

    // A canvas with a higher sortingOrder wins although it comes first in the hierarchy.
    auto& front = GameObject::create("Front");
    front.addComponent<RectTransform>();
    front.addComponent<Canvas>().sortingOrder = 5;
    // Sibling index 0 would put this canvas at the back by hierarchy alone, so only its sorting
    // order can bring it to the front.
    front.transform().setSiblingIndex(0);
    Counted onFront;
    onFront.wire(element<Button>("OnFront", {}, {50, 50}, &front));
    tap(centre);
    EXPECT_EQ(onFront.clicks, 1);
    EXPECT_EQ(above.clicks, 1);
}

TEST_F(EventSystemTest, OverlayBlocksUnlessItIsNoRaycastTarget) {
    Counted button;
    button.wire(element<Button>("Button", {}, {200, 100}));
    Image& overlay = element("Overlay", {}, {1280, 720});
    tap(centre);
    EXPECT_EQ(button.clicks, 0);
    // Aiming at an object doesn't bypass the hit test: press reports false while something else
    // covers the button.
    EXPECT_FALSE(events().press(*GameObject::find("Canvas/Button")));

    overlay.raycastTarget = false;
    tap(centre);
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(EventSystemTest, HiddenOrNonInteractableControlsAreNeverClicked) {
    struct Case {
        const char* name;
        std::function<void(Button&, Canvas&)> hide;
        std::function<void(Button&, Canvas&)> show;
        // A hidden control lets the click through to what lies below; a non-interactable one
        // is still there and swallows it; a disabled canvas hides the control below as well.
        int underClicks;
    };
    std::vector<Case> cases{
        {"inactive object", [](Button& b, Canvas&) { b.gameObject().setActive(false); },
         [](Button& b, Canvas&) { b.gameObject().setActive(true); }, 1},
        {"disabled graphic", [](Button& b, Canvas&) { b.getComponent<Image>()->setEnabled(false); },
         [](Button& b, Canvas&) { b.getComponent<Image>()->setEnabled(true); }, 1},
        {"disabled canvas", [](Button&, Canvas& canvasOf) { canvasOf.setEnabled(false); },
         [](Button&, Canvas& canvasOf) { canvasOf.setEnabled(true); }, 0},
        {"not interactable", [](Button& b, Canvas&) { b.interactable = false; },
         [](Button& b, Canvas&) { b.interactable = true; }, 0},
    };
    Counted under;
    under.wire(element<Button>("Under", {}, {300, 300}));
    Button& control = element<Button>("Control", {}, {200, 100});
    Counted top;
    top.wire(control);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide(control, *canvas);
        // The count below runs on through all the cases, so each one is judged by its own
        // difference.
        int underBefore = under.clicks;
        tap(centre);
        EXPECT_FALSE(events().press(control.gameObject()));
        // These frames would play out a press that had been queued by mistake, so it would show up
        // in the counts below.
        engine.runFrames(3);
        EXPECT_EQ(top.clicks, 0);
        EXPECT_EQ(under.clicks - underBefore, c.underClicks);
        // Undoes the case so that the next one starts from a working control; the press after the
        // loop shows that everything was restored.
        c.show(control, *canvas);
    }
    EXPECT_TRUE(events().press(control.gameObject()));
    engine.runFrames(2);
    EXPECT_EQ(top.clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOverTheSameControl) {
    Counted left, right;
    left.wire(element<Button>("Left", {-200, 0}, {100, 100}));
    right.wire(element<Button>("Right", {200, 0}, {100, 100}));
    pointer({440, 360}, true);
    EXPECT_TRUE(GameObject::find("Canvas/Left")->getComponent<Button>()->isPressed());
    // The release lands on the other button, so neither is clicked, yet the first must still give
    // up its pressed state.
    pointer({840, 360}, false);
    EXPECT_EQ(left.clicks + right.clicks, 0);
    EXPECT_FALSE(GameObject::find("Canvas/Left")->getComponent<Button>()->isPressed());
    // A small wobble on the same control is still a click.
    pointer({440, 360}, true);
    pointer({445, 362}, false);
    EXPECT_EQ(left.clicks, 1);
}

TEST_F(EventSystemTest, MovingPastTheThresholdDragsTheParentAndCancelsTheClick) {
    Image& panel = element("Panel", {}, {800, 400});
    auto& log = panel.gameObject().addComponent<DragLog>();
    Counted button;
    button.wire(element<Button>("Button", {}, {100, 100}, &panel.gameObject()));

    // A move of 5 px stays under the drag threshold, so the panel hears nothing and the release
    // counts as a click.
    drag(centre, centre + Vector2{5, 0}, 2);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(button.clicks, 1);

    // A move of 30 px passes the threshold. The button takes no drags itself, so they go up to the
    // panel, and the click count stays at the 1 from before.
    drag(centre, centre + Vector2{30, 0}, 3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(EventSystemTest, PressGoesThroughThePointerOverTwoFrames) {
    Counted button;
    Button& control = element<Button>("Button", {100, 50}, {100, 40});
    button.wire(control);
    // The button's centre is offset by (100, 50) from the screen centre (640, 360), which gives
    // (740, 410).
    ASSERT_EQ(events().pressPoint(control.gameObject()), std::optional<Vector2>(Vector2{740, 410}));
    ASSERT_TRUE(events().press(control.gameObject()));
    EXPECT_TRUE(events().press(control.gameObject()));  // a second press queues behind the first
    // One frame delivers the pointer going down and the next its release, so the click comes only
    // with the second tick.
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(control.isPressed());
    EXPECT_EQ(button.clicks, 0);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(button.clicks, 1);
    // The queued second press needs two of these frames for its own down and up.
    engine.runFrames(3);
    EXPECT_EQ(button.clicks, 2);

    // Pressing a label inside a button reaches the button.
    auto& label = GameObject::create("Label", &control.transform());
    label.addComponent<RectTransform>().stretch();
    label.addComponent<Text>().text = "Go";
    EXPECT_TRUE(events().press(label));
    engine.runFrames(2);
    EXPECT_EQ(button.clicks, 3);
}

TEST_F(EventSystemTest, DrawListIsBackToFrontWithTheButtonsLook) {
    Button& control = element<Button>("Button", {}, {200, 100});
    auto& label = GameObject::create("Label", &control.transform());
    label.addComponent<RectTransform>().stretch();
    label.addComponent<Text>().text = "Play";
    element("Hidden", {}, {10, 10}).setEnabled(false);

    std::vector<UiDrawItem> items = events().drawList();
    // The button's image comes first and its label after it, parent before child; the disabled
    // image is left out altogether.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Image);
    EXPECT_EQ(items[0].rect, Rect(540, 310, 200, 100));
    EXPECT_EQ(items[0].color, Color::white());
    EXPECT_EQ(items[1].text, "Play");
    EXPECT_EQ(items[1].canvas, canvas);

    control.interactable = false;
    EXPECT_LT(events().drawList()[0].color.a, 1.f);
    control.interactable = true;

    // A group fades its whole subtree; a scale shrinks the text with its rect.
    control.gameObject().addComponent<CanvasGroup>().alpha = 0.25f;
    control.gameObject().getComponent<RectTransform>()->localScale = 0.5f;
    // The half scale also applies to the text, so size 40 is drawn at 20. The button's 200x100
    // rect shrinks about its centre to 100x50, which moves its corner from (540, 310) to (590,
    // 335).
    label.getComponent<Text>()->fontSize = 40;
    items = events().drawList();
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    EXPECT_EQ(items[1].fontSize, 20);
    EXPECT_EQ(items[0].rect, Rect(590, 335, 100, 50));
}

TEST_F(EventSystemTest, ACanvasDeepUnderAPlainRootDrawsWhereverItsRootIsKept) {
    auto& world = GameObject::create("World");
    auto& holder = GameObject::create("Holder", &world.transform());
    auto& inner = GameObject::create("Inner", &holder.transform());
    inner.addComponent<RectTransform>();
    inner.addComponent<Canvas>().sortingOrder = 1;
    element("Deep", {}, {10, 10}, &inner);
    auto& loose = GameObject::create("Loose");
    loose.addComponent<RectTransform>();
    loose.addComponent<Image>();
    // This takes the whole tree out of the scene's own roots; the canvas two levels down must
    // still be found and drawn.
    dontDestroyOnLoad(world);

    std::vector<UiDrawItem> items = events().drawList();
    ASSERT_EQ(items.size(), 1u) << "a graphic outside every canvas draws nothing";
    EXPECT_EQ(items[0].canvas, inner.getComponent<Canvas>());
}

} // namespace
