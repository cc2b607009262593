/*
 * Slides a row of pages sideways, with position_ measured in pages and currentPage_ as the page to
 * rest on. While dragging, the pointer sets position_; otherwise update eases it towards
 * currentPage_. Both end in placeContent, which turns position_ into an offset of the content.
 */
#include "platform/widgets/ScrollSnap.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int ScrollSnap::pageCount() const {
    if (!content) return 0;
    int count = 0;
    for (Transform* child : content->transform().children())
        if (child->gameObject().getComponent<RectTransform>()) ++count;
    return count;
}

// The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs ordered
// bounds.
int ScrollSnap::clampPage(int page) const { return std::clamp(page, 0, std::max(0, pageCount() - 1)); }

float ScrollSnap::pageWidth() const {
    auto* rect = getComponent<RectTransform>();
    // Back to reference units, because layout multiplies by the canvas scale again: 1920 pixels at
    // scale 2 give 960.
    return rect ? rect->screenRect().width / rect->scaleFactor() : 0.f;
}

void ScrollSnap::start() {
    currentPage_ = clampPage(startingScreen);
    position_ = float(currentPage_);
    layoutPages();
}

void ScrollSnap::goToScreen(int page) {
    if (pageCount() == 0) return;
    int target = clampPage(page);
    if (target == currentPage_) return;
    currentPage_ = target;
    onPageChanged.invoke(target);
}

void ScrollSnap::update() {
    if (!dragging_) {
        // Menus may run with the game clock stopped, so the slide uses real time.
        float step = std::min(1.f, transitionSpeed * Time::unscaledDeltaTime());
        position_ += (float(currentPage_) - position_) * step;
        if (std::abs(float(currentPage_) - position_) < 0.001f) position_ = float(currentPage_);
    }
    layoutPages();
}

void ScrollSnap::layoutPages() {
    if (!content) return;
    float width = pageWidth();
    int index = 0;
    for (Transform* child : content->transform().children()) {
        auto* page = child->gameObject().getComponent<RectTransform>();
        if (!page) continue;
        page->anchorMin = {0.f, 0.f};
        page->anchorMax = {0.f, 1.f};
        page->pivot = {0.5f, 0.5f};
        // Anchored by its centre: at width 400, page 1 sits at 600 and spans 400 to 800, so
        // position_ 1 shifts the content by -400 to show it.
        page->anchoredPosition = {width * (float(index) + 0.5f), 0.f};
        page->sizeDelta = {width, 0.f};
        ++index;
    }
    content->anchorMin = {0.f, 0.f};
    content->anchorMax = {0.f, 1.f};
    content->pivot = {0.f, 0.5f};
    content->sizeDelta = {width * float(index), 0.f};
    placeContent();
}

void ScrollSnap::placeContent() { content->anchoredPosition = {-position_ * pageWidth(), content->anchoredPosition.y}; }

void ScrollSnap::onBeginDrag(const PointerEvent&) {
    dragging_ = true;
    dragStartPosition_ = position_;
}

void ScrollSnap::onDrag(const PointerEvent& event) {
    auto* rect = getComponent<RectTransform>();
    float widthPixels = rect ? rect->screenRect().width : 0.f;
    if (!content || widthPixels <= 0.f) return;
    // Measured from the press, not the last event, so moves don't accumulate. From page 1,
    // dragging 300 pixels left across a width of 600 gives 1.5. The result may pass either end;
    // goToScreen clamps the page on release.
    position_ = dragStartPosition_ - (event.position.x - event.pressPosition.x) / widthPixels;
    placeContent();
}

void ScrollSnap::onEndDrag(const PointerEvent& event) {
    onDrag(event);
    dragging_ = false;
    // Rounds to the nearest page. If that is the current one, no event fires and update simply
    // slides back to it.
    goToScreen(int(std::lround(position_)));
}

} // namespace engine
