#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {
class Toggle;
}

// An on/off setting stored inverted under toggleName: 0 on, 1 off.
class toggleManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> on, off;
    engine::Ref<engine::Toggle> myToggle;
    std::string toggleName;

    void toggleImage();
    void start() override;
};
