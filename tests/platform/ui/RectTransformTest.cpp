/*
 * Checks the screen rectangles that anchors, pivots, sizes and scales produce, in pixels with y
 * running up from the bottom. Layout values are in units of a 1280x720 reference, which the canvas
 * scales to the screen, and each rect is worked out from its parent's. Rects are read right after
 * a change with no frame in between, so they have to reflect the current values.
 */
#include "UiScene.h"

#include "platform/render/Screen.h"

#include <vector>

using namespace engine;

namespace {

// Anchors are fractions of the parent's rect, while position and size are in reference units. With
// the anchors apart, size is added to the span between them, so a negative size makes margins.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    int screenWidth, screenHeight;
    Rect expected;
};

using RectTransformTest = UiScene;

TEST_F(RectTransformTest, AnchorsPivotAndScaleFollowTheScreen) {
    std::vector<LayoutCase> cases{
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 1280, 720, {540, 310, 200, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, 1280, 720, {10, 650, 100, 50}},
        // The reference fits whole: the side with the smaller ratio sets the scale.
        {"wide, scaled by height", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, 2560, 1080, {15, 975, 150, 75}},
        {"tall, scaled by width", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, 1280, 1440, {10, 1370, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, 1920, 1080, {30, 15, 1860, 1050}},
        {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 60}, 640, 360, {0, 2.5f, 640, 30}},
    };
    // One element serves all the cases, so each must set every layout field or it would inherit
    // values from the case before.
    auto& object = GameObject::create("Element", &canvasObject->transform());
    auto& rect = object.addComponent<RectTransform>();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::setSize(c.screenWidth, c.screenHeight);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        EXPECT_EQ(rect.screenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParent) {
    Screen::setSize(2560, 1440);
    auto& panel = GameObject::create("Panel", &canvasObject->transform());
    // At 2560x1440 the scale is 2. The centre lies at (2560 - 400, 300) and the size is 800x600,
    // so the corner is (1760, 0).
    panel.addComponent<RectTransform>().setRect({1, 0}, {-200, 150}, {400, 300});  // right, bottom
    auto& child = GameObject::create("Child", &panel.transform());
    // Measured from the panel's top-left corner (1760, 600), the centre is (1860, 500) and the
    // 40x40 rect starts at (1840, 480).
    child.addComponent<RectTransform>().setRect({0, 1}, {50, -50}, {20, 20});
    EXPECT_EQ(panel.getComponent<RectTransform>()->screenRect(), Rect(1760, 0, 800, 600));
    EXPECT_EQ(child.getComponent<RectTransform>()->screenRect(), Rect(1840, 480, 40, 40));
    // An object without a RectTransform in between passes its parent's rect through.
    auto& plain = GameObject::create("Plain", &panel.transform());
    auto& deep = GameObject::create("Deep", &plain.transform());
    EXPECT_EQ(deep.addComponent<RectTransform>().stretch().screenRect(), Rect(1760, 0, 800, 600));
    // A scaled parent shrinks about its pivot, its children with it.
    panel.getComponent<RectTransform>()->localScale = 0.5f;
    EXPECT_EQ(panel.getComponent<RectTransform>()->screenRect(), Rect(1960, 150, 400, 300));
    // The child's offset halves as well: from the shrunken panel's corner (1960, 450) its centre
    // is (2010, 400).
    EXPECT_EQ(child.getComponent<RectTransform>()->screenRect(), Rect(2000, 390, 20, 20));
}

} // namespace
