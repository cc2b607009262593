/*
 * Finds a canvas's place among nested canvases and the scale its reference resolution gets on the
 * current screen.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void Canvas::awake() { Engine::current().system<EventSystem>(); }

float Canvas::scaleFactor() const { return Screen::fitScale(referenceResolution.x, referenceResolution.y); }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping at the first find, so the outermost canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* above = t->gameObject().getComponent<Canvas>()) root = above;
    return root;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that this canvas does not count itself.
    Transform* parent = transform().parent();
    return !parent || !parent->gameObject().getComponentInParent<Canvas>();
}

} // namespace engine
