#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

bool Graphic::isVisible() const {
    if (!isActiveAndEnabled() || !rectTransform()) return false;
    bool underCanvas = false;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject().getComponents<Canvas>()) {
            if (!canvas->isActiveAndEnabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

} // namespace engine
