/*
 * Filters collisions by the other object's tag and answers a harmful one with a random sound and a
 * damage message to this same object.
 */
#include "actors/FlightOnHit.h"

#include "actors/DamagePackage.h"
#include "actors/RandomPick.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"

#include <algorithm>

using namespace engine;

void FlightOnHit::onCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !hurts(collision.gameObject->tag)) return;
    if (!SoundOnHit.empty()) AudioSource::playClipAtPoint(pickAtRandom(SoundOnHit), transform().position());
    gameObject().sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{Damage, collision.gameObject});
}

// Runways are safe to touch whatever the list says.
bool FlightOnHit::hurts(const std::string& tag) const {
    // The airport tag wins even when the list holds it too.
    return tag != AirportTag && std::ranges::find(Tag, tag) != Tag.end();
}
