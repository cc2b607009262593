#pragma once

#include "platform/core/Behaviour.h"

#include <string>

// Shows a weapon of the store in action: plays its demo clip.
class WeaponDemoAnimtion : public engine::Behaviour {
public:
    std::string DemoAnimation;  // the clip's name on this object's Animation

    void PlayDemoAnimation();
};
