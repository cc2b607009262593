/*
 * Finds a graphic's canvas and rect afresh on each call, so neither pointer is kept here.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

} // namespace engine
