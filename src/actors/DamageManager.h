#pragma once

#include "actors/DamagePackage.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

// Hit points of anything that can be shot down; death tells the receivers who did it,
// counts for the objective if marked, leaves the wreck and switches the object off.
class DamageManager : public engine::Behaviour, public DamageReceiver, public engine::Inspectable {
public:
    std::vector<engine::AudioClipPtr> HitSound;
    engine::Prefab Effect;  // wreck or explosion; may be empty
    int HP = 100;
    int HPmax = 0;
    engine::Ref<engine::ParticleSystem> OnFireParticle;
    bool countAsObjective = false;

    void ApplyDamage(const DamagePackage& package) override;
    void Dead();
    // "HP", the hit points left.
    std::optional<engine::PropertyValue> property(std::string_view name) const override;

protected:
    void start() override;

private:
    void playHitSound() const;
    void refreshHealthBar() const;
    bool badlyDamaged() const;
    void leaveWreck() const;
};
