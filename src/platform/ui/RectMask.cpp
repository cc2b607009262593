/*
 * Narrows the clip handed down from above to this mask's own screen rect.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    // Rects that don't meet give a zero size, not a negative one: spans 0 to 10 and 15 to 20 give
    // max(0, 10 - 15) = 0.
    return {x, y, std::max(0.f, right - x), std::max(0.f, top - y)};
}
} // namespace

std::optional<Rect> RectMask::clipFor(const std::optional<Rect>& outer) const {
    const auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect || !isActiveAndEnabled()) return outer;
    const Rect own = rect->screenRect();
    return outer ? overlap(*outer, own) : own;
}

} // namespace engine
