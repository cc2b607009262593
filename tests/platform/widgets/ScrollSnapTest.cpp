/*
 * Drives a full-screen pager by page number and by drag and checks where it comes to rest. pager()
 * builds the pages and records reported page changes in changes; a tick lays them out, settle()
 * lets a slide finish, and pageRect() reads the resulting screen position. At the starting size a
 * page is 1280 pixels wide, so a settled page covers the screen exactly.
 */
#include "../ui/UiScene.h"

#include "platform/render/Screen.h"
#include "platform/widgets/ScrollSnap.h"

#include <vector>

using namespace engine;

namespace {

class ScrollSnapTest : public UiScene {
protected:
    // A full-screen pager of count pages.
    ScrollSnap& pager(int count, int startingScreen) {
        auto& view = GameObject::create("Pager", &canvasObject->transform());
        view.addComponent<RectTransform>().stretch();
        view.addComponent<Image>();
        auto& snap = view.addComponent<ScrollSnap>();
        auto& content = GameObject::create("Content", &view.transform());
        snap.content = &content.addComponent<RectTransform>();
        for (int i = 0; i < count; ++i) {
            auto& page = GameObject::create("Page " + std::to_string(i), &content.transform());
            page.addComponent<RectTransform>();
        }
        snap.startingScreen = startingScreen;
        snap.onPageChanged.addListener([this](int page) { changes.push_back(page); });
        return snap;
    }
    // Where page i sits on the screen now.
    Rect pageRect(int i) {
        // The path relies on the object names given in the fixture and in pager().
        return GameObject::find("Canvas/Pager/Content/Page " + std::to_string(i))->getComponent<RectTransform>()->screenRect();
    }
    void settle() { engine.runFrames(120); }

    std::vector<int> changes;
};

TEST_F(ScrollSnapTest, OpensOnTheStartingScreenClampedToThePages) {
    struct Case {
        int count, startingScreen, expected;
    };
    for (Case c : {Case{5, 2, 2}, Case{5, -1, 0}, Case{5, 9, 4}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.startingScreen);
        // Each case needs its own scene, and canvasObject must point at the new canvas because
        // pager() parents the view to it.
        engine.openEmptyScene();
        canvasObject = &GameObject::create("Canvas");
        canvasObject->addComponent<RectTransform>();
        canvasObject->addComponent<Canvas>();
        ScrollSnap& snap = pager(c.count, c.startingScreen);
        engine.tick(1.f / 60.f);
        EXPECT_EQ(snap.currentPage(), c.expected);
        EXPECT_EQ(snap.pageCount(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(pageRect(c.expected), Rect(0, 0, 1280, 720));
        }
    }
    // Taking up the starting page is not reported as a change.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollSnapTest, GoToScreenSlidesThereAndClamps) {
    ScrollSnap& snap = pager(3, 0);
    engine.tick(1.f / 60.f);
    snap.goToScreen(1);
    engine.tick(1.f / 60.f);
    EXPECT_GT(pageRect(1).x, 0.f);  // still sliding
    settle();
    EXPECT_EQ(pageRect(1), Rect(0, 0, 1280, 720));
    // 7 is held to the last page, 2, so the second call asks for the page already chosen and 2 is
    // reported once.
    snap.goToScreen(7);
    snap.goToScreen(2);
    settle();
    EXPECT_EQ(snap.currentPage(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));

    // A resized screen keeps the page in view.
    Screen::setSize(1920, 1080);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(pageRect(2), Rect(0, 0, 1920, 1080));
}

TEST_F(ScrollSnapTest, SnapsToTheNearestPageAfterADrag) {
    ScrollSnap& snap = pager(4, 1);
    engine.tick(1.f / 60.f);
    // Less than half a page to the left: back to page 1.
    drag({900, 360}, {500, 360});
    settle();
    EXPECT_EQ(snap.currentPage(), 1);
    // More than half a page: on to page 2.
    drag({1000, 360}, {200, 360});
    settle();
    EXPECT_EQ(snap.currentPage(), 2);
    EXPECT_EQ(pageRect(2), Rect(0, 0, 1280, 720));
    // Dragging far past the last page stops on it.
    drag({1200, 360}, {-3000, 360}, 8);
    settle();
    EXPECT_EQ(snap.currentPage(), 3);
    // The first drag ended on the page it began on, so it adds no entry.
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
}

} // namespace
