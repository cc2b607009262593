#include "mission/lookAtAndNullParent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {
constexpr float normalStep = 0.02f;
constexpr float slowMotionSeconds = 0.5f;
constexpr float cutAwaySeconds = 3.f;

void setTimeScaleWithStep(float scale) {
    Time::setTimeScale(scale);
    Time::setFixedDeltaTime(scale * normalStep);
}
} // namespace

void lookAtAndNullParent::onEnable() {
    mainCamera = GameObject::findWithTag("MainCamera");
    if (!mainCamera) return;
    mainCamera->setActive(false);
    invoke(&lookAtAndNullParent::SetMytimeNormal, slowMotionSeconds);
    invoke(&lookAtAndNullParent::HideMe, cutAwaySeconds);
    if (controls) controls->setActive(false);
    setTimeScaleWithStep(minitimeScale);
    transform().setParent(nullptr, true);
}

void lookAtAndNullParent::update() {
    if (target) transform().lookAt(target->transform());
}

void lookAtAndNullParent::SetMytimeNormal() { setTimeScaleWithStep(1.f); }

void lookAtAndNullParent::HideMe() {
    if (controls) controls->setActive(true);
    if (mainCamera) mainCamera->setActive(true);
    gameObject().setActive(false);
}
