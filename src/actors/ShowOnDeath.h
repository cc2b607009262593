#pragma once

#include "actors/DamagePackage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Switches an object on as its own object dies, such as the cut-away camera that watches it go.
class ShowOnDeath : public engine::Behaviour, public DeadReceiver {
public:
    engine::Ref<engine::GameObject> shown;

    void OnDead(engine::GameObject* killer) override;
};
