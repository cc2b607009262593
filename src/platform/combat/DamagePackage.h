#pragma once

namespace engine {

class GameObject;

// What a hit carries: hit points to take away and who caused them.
struct DamagePackage {
    int Damage = 0;
    GameObject* Owner = nullptr;  // may be none; valid for the frame of the hit
};

// Receives the "ApplyDamage" message.
struct DamageReceiver {
    virtual ~DamageReceiver() = default;
    virtual void ApplyDamage(const DamagePackage& package) = 0;
};

// Receives the "OnDead" message with the killer (the Owner of the fatal package, may be none).
struct DeadReceiver {
    virtual ~DeadReceiver() = default;
    virtual void OnDead(GameObject* killer) = 0;
};

} // namespace engine
