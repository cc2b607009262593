/*
 * Gives a guidance hand its own canvas and canvas group, then shows or hides its image each frame
 * to suit the topmost open modal.
 */
#include "actors/PointingHand.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"

using namespace engine;

void PointingHand::sortAbove(GameObject& hand, GameObject& control) {
    Canvas* under = control.getComponentInParent<Canvas>();
    // A root canvas of order 3 puts the hand at 4; a control under no canvas puts it at 1.
    hand.addComponent<Canvas>().sortingOrder = (under ? under->rootCanvas()->sortingOrder : 0) + 1;
    // A control dimmed while the player flies on the keys still gets a hand in full sight.
    hand.addComponent<CanvasGroup>().ignoreParentGroups = true;
    hand.addComponent<PointingHand>();
}

void PointingHand::lateUpdate() {
    Image* picture = getComponent<Image>();
    if (!picture) return;
    const Modal* top = Engine::current().system<EventSystem>().topModal();
    picture->setEnabled(!top || transform().isChildOf(top->transform()));
}
