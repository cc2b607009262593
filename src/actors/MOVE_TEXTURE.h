#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
}

// Scrolls the texture of its object's own material along v with the game clock.
class MOVE_TEXTURE : public engine::Behaviour {
public:
    float scrollSpeed = 0.009f;
    engine::Ref<engine::MeshRenderer> rend;

protected:
    void start() override;
    void update() override;
};
