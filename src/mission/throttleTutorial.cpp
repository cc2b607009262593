/*
 * Entering the zone with the slider at its maximum brings up the lift-off hand, which hides itself
 * again.
 */
#include "mission/throttleTutorial.h"

#include "mission/tutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

namespace {
constexpr int liftOffHand = 4;
constexpr float handDelay = 0.5f;
} // namespace

void throttleTutorial::onTriggerEnter(engine::Collider& other) {
    // The match is exact, so a slider just short of its maximum shows nothing.
    if (!mSlider || mSlider->value() != mSlider->maxValue || other.gameObject().tag != playerTag) return;
    if (tutorialManager::instance) tutorialManager::instance->viewHandAutoHide(liftOffHand, handDelay);
}
