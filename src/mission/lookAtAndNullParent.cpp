#include "mission/lookAtAndNullParent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {
constexpr float normalStep = 0.02f;
constexpr float slowMotionSeconds = 0.5f;
constexpr float cutAwaySeconds = 3.f;

// Physics keeps as many steps per game second as ever, so the slow motion stays smooth.
void setTimeScaleWithStep(float scale) {
    Time::setTimeScale(scale);
    Time::setFixedDeltaTime(scale * normalStep);
}
} // namespace

void lookAtAndNullParent::onEnable() {
    // The main camera that draws: a switched-off cockpit seat also carries the tag.
    Camera* drawing = Camera::main();
    // Another cut-away has the main camera: this one would only be a stray camera on top.
    if (!drawing) {
        gameObject().setActive(false);
        return;
    }
    mainCamera = drawing->gameObject();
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

// Gone with its scene in the middle of the slow motion: the next scene must not inherit it.
void lookAtAndNullParent::onDestroy() {
    if (isInvoking(&lookAtAndNullParent::SetMytimeNormal)) SetMytimeNormal();
}

void lookAtAndNullParent::SetMytimeNormal() { setTimeScaleWithStep(1.f); }

void lookAtAndNullParent::HideMe() {
    if (controls) controls->setActive(true);
    // An end-of-level camera that came on meanwhile keeps the view: two would draw over each other.
    if (mainCamera && !Camera::main()) mainCamera->setActive(true);
    gameObject().setActive(false);
}
