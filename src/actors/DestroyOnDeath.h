#pragma once

#include "actors/DamagePackage.h"
#include "platform/core/Behaviour.h"

// A target that leaves nothing behind: at its death the object goes for good, where its
// hit points alone would only switch it off.
class DestroyOnDeath : public engine::Behaviour, public DeadReceiver {
public:
    void OnDead(engine::GameObject* killer) override;
};
