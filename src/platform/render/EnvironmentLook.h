#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/RenderEnvironment.h"

namespace engine {

// Gives the scene its sky, fog and ambient light whenever its object comes on, so that
// switching between environment objects switches the whole look.
class EnvironmentLook : public Behaviour {
public:
    RenderEnvironment look;

protected:
    void onEnable() override;
};

} // namespace engine
