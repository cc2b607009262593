#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// Puts a copy of an effect at a point, on a scene or animation event.
class particleEjectorPoint : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> point;
    engine::Prefab particleYouWantToEject;

    void Eject();
};
