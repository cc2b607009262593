#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A horizontal pager: the children of content are pages as wide as this
// object's rect, side by side. Dragging moves them with the pointer; letting
// go slides to the nearest page.
class ScrollSnap : public Behaviour, public DragReceiver {
public:
    Ref<RectTransform> content;
    // Read when the snapper starts; outside the pages it is clamped.
    int startingScreen = 0;
    // How quickly the content slides to its page, per second of real time.
    float transitionSpeed = 8.f;
    UiEvent<int> onPageChanged;

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    // Slides to page, clamped to the pages there are.
    void goToScreen(int page);
    void nextScreen() { goToScreen(currentPage_ + 1); }
    void previousScreen() { goToScreen(currentPage_ - 1); }

    void start() override;
    void update() override;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    int clampPage(int page) const;
    // Page width in the canvas's reference pixels.
    float pageWidth() const;
    void layoutPages();
    void placeContent();

    int currentPage_ = 0;
    // Scroll offset measured in pages, so a resized screen keeps the same page in view.
    float position_ = 0.f;
    float dragStartPosition_ = 0.f;
    bool dragging_ = false;
};

} // namespace engine
