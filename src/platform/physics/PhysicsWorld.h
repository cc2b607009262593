#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/math/Vector3.h"

#include <memory>

namespace engine {

class BulletWorld;

// The physics scene. Each fixed step moves the world by exactly that delta in one substep,
// syncs bodies with their Transforms and sends trigger and collision callbacks.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void setGravity(Vector3 gravity);
    void fixedStep(float seconds) override;

    BulletWorld& bullet() { return *world_; }
    // The running engine's world, made on first use.
    static BulletWorld& current();

private:
    std::unique_ptr<BulletWorld> world_;
};

} // namespace engine
