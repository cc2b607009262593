#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/render/RenderFrame.h"

namespace engine {

// Marks the meshes under its object as the scene's unbroken opaque ground, so that a
// renderer can leave out the sky wherever that ground certainly stands in front of it.
class GroundCover : public Behaviour {
public:
    float lowest = 0.f;  // height of the lowest point of the ground
    float reach = 0.f;   // metres the ground stretches from the object along X and Z

    // The newest enabled cover's ground; no ground when none is on.
    static GroundExtent inForce();

protected:
    void onEnable() override;

private:
    static Static<Ref<GroundCover>> newest;
};

} // namespace engine
