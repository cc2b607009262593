#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

// Keeps one of the environment variants (time of day, weather) and hides the rest.
class hideShowEnv : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allEnv;
    int myEnvIndex = 0;

protected:
    void start() override;
};
