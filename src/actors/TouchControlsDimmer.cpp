/*
 * Sets the scale and alpha of the listed controls every frame from the last input device used.
 * Both states are written outright, so going back needs no remembered values.
 */
#include "actors/TouchControlsDimmer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

void TouchControlsDimmer::update() {
    const bool compact = Engine::current().system<InputSystem>().lastDevice() == InputSystem::Device::Keys;
    for (const Ref<GameObject>& control : controls) {
        // Empty entries are skipped, and a missing component costs only its own effect.
        if (!control) continue;
        if (auto* rect = control->getComponent<RectTransform>()) rect->localScale = compact ? compactScale : 1.f;
        if (auto* group = control->getComponent<CanvasGroup>()) group->alpha = compact ? compactAlpha : 1.f;
    }
}
