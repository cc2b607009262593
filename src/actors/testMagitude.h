#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
}

// A test aid: logs the body's speed every frame.
class testMagitude : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;

protected:
    void update() override;
};
