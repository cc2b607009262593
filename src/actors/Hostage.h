#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class CharacterController;
}

// A prisoner: freed when the soldier reaches them (one of the mission's tasks), then
// follows the soldier at a few steps' distance.
class Hostage : public engine::Behaviour {
public:
    float freeDistance = 2.5f;
    float followDistance = 2.5f;
    float speed = 5.f;
    float gravity = 16.f;
    bool countsAsTask = true;
    engine::Ref<engine::Animator> animator;

    bool freed() const { return freed_; }

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::CharacterController> controller_;
    bool freed_ = false;
    float verticalSpeed_ = 0.f;
};
