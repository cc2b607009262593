/*
 * Creates the pointing hands that guide a new player, each a child of the control it points at and
 * so moving and hiding with it. point() builds a hand, gives it a looping tap and files it,
 * hidden, in the tutorial manager's list under the caller's index.
 */
#include "content/scenes/GuidanceHands.h"

#include "actors/PointingHand.h"
#include "content/art/Pictures.h"
#include "mission/tutorialManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace content::GuidanceHands {

namespace {
constexpr float handSize = 84.f;
constexpr float fingertipReach = 30.f;  // how far the finger reaches up into the control
constexpr float bobHeight = 12.f;
constexpr float bobSeconds = 0.8f;
constexpr Color handColor{1.f, 0.86f, 0.35f, 1.f};

// Relative to the control's bottom edge: 30 - 42 = -12 for the hand's centre, which puts its top
// 30 units up inside the control.
Vector2 restingPlace() { return {0.f, fingertipReach - handSize * 0.5f}; }

// Taps towards the control and back, so a new player's eye is drawn to it.
AnimationClipPtr tapping() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "tap";
    clip->length = bobSeconds;
    clip->loop = true;
    clip->sample = [](GameObject& hand, float time) {
        // Runs smoothly from 0 to 12 at 0.4 seconds and back to 0 at 0.8, so the loop has no jump.
        float lift = 0.5f * (1.f - std::cos(time / bobSeconds * 2.f * Mathf::PI)) * bobHeight;
        hand.getComponent<RectTransform>()->anchoredPosition = restingPlace() + Vector2{0.f, lift};
    };
    return clip;
}
} // namespace

tutorialManager& service() { return GameObject::create("TutorialManager").addComponent<tutorialManager>(); }

void point(tutorialManager& hands, int index, GameObject& control) {
    auto& hand = GameObject::create("Hand" + std::to_string(index), &control.transform());
    hand.addComponent<RectTransform>().setRect({0.5f, 0.f}, restingPlace(), {handSize, handSize});
    auto& picture = hand.addComponent<Image>();
    picture.sprite = Pictures::hand();
    picture.color = handColor;
    picture.raycastTarget = false;
    hand.addComponent<Animation>().clip = tapping();
    PointingHand::sortAbove(hand, control);
    hand.setActive(false);
    // Grows the list but never shrinks it, so hands can be added in any order. The index must not
    // be negative, as the cast would make it huge.
    if (hands.tutorial.size() <= size_t(index)) hands.tutorial.resize(size_t(index) + 1);
    hands.tutorial[size_t(index)] = hand;
}

} // namespace content::GuidanceHands
