/*
 * Takes hits for an object and carries out its death. ApplyDamage lowers HP and then refreshes the
 * bar and the fire effect from the new value. When HP reaches 0 or less it tells the receivers who
 * did it, reports to the objective if marked, and lets Dead leave the wreck and switch the object
 * off.
 */
#include "actors/DamageManager.h"

#include "actors/ObjectiveCounter.h"
#include "actors/RandomPick.h"
#include "actors/healthManager.h"
#include "game/Seam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

namespace {
constexpr int minSpin = 100;
constexpr int maxSpin = 1999;
} // namespace

void DamageManager::start() {
    // Full health is whatever HP holds at start; badlyDamaged measures against it.
    HPmax = HP;
    if (OnFireParticle) OnFireParticle->stop();
}

void DamageManager::ApplyDamage(const DamagePackage& package) {
    // At exactly 0 a package still lands; below 0 the object is already done for.
    if (HP < 0) return;
    playHitSound();
    HP -= package.Damage;
    refreshHealthBar();
    if (OnFireParticle && badlyDamaged()) OnFireParticle->play();
    if (HP > 0) return;
    // Sent before Dead, while the object is still active.
    gameObject().sendMessage(&DeadReceiver::OnDead, package.Owner);
    if (countAsObjective) Seam<ObjectiveCounter>::call(&ObjectiveCounter::checkObjectiveStatus);
    Dead();
}

std::optional<PropertyValue> DamageManager::property(std::string_view name) const {
    if (name == "HP") return HP;
    return std::nullopt;
}

void DamageManager::Dead() {
    if (Effect) leaveWreck();
    gameObject().setActive(false);
}

void DamageManager::playHitSound() const {
    if (!HitSound.empty()) AudioSource::playClipAtPoint(pickAtRandom(HitSound), transform().position());
}

// Any hit anywhere refreshes the player's bar: there is one bar per level.
void DamageManager::refreshHealthBar() const {
    if (auto* bar = findObjectOfType<healthManager>()) bar->TakeDamage();
}

// The half is cut to a whole number: with HPmax 25 the limit is 12, so 11 counts as badly damaged
// and 12 does not.
bool DamageManager::badlyDamaged() const { return HP < static_cast<int>(static_cast<float>(HPmax) * 0.5f); }

void DamageManager::leaveWreck() const {
    GameObject& wreck = instantiate(Effect, transform().position(), transform().rotation());
    auto* body = getComponent<Rigidbody>();
    auto* wreckBody = wreck.getComponent<Rigidbody>();
    // Without a body on both sides there is no motion to hand over, and the wreck stays as it was
    // placed.
    if (!body || !wreckBody) return;
    wreckBody->setVelocity(body->velocity());
    const Vector3 tumble = randomOrientation().eulerAngles();
    wreckBody->addTorque(tumble * static_cast<float>(Random::range(minSpin, maxSpin)));
}
