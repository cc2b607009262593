#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// A cut-away camera: switched on, it takes over from the main camera for a few seconds,
// in slow motion at first, watching its target from where it was left.
class lookAtAndNullParent : public engine::Behaviour {
public:
    float minitimeScale = 0.25f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> controls;

    void SetMytimeNormal();
    void HideMe();

protected:
    void onEnable() override;
    void update() override;
    void onDestroy() override;
};
