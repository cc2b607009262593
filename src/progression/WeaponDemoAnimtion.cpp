/*
 * Plays the named clip on request, and does nothing on an object without an Animation.
 */
#include "progression/WeaponDemoAnimtion.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

void WeaponDemoAnimtion::PlayDemoAnimation() {
    if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->play(DemoAnimation);
}
