/*
 * Builds the objects left behind when something is shot down, as prefabs that make a fresh wreck
 * on each call. Both wrecks start from the same burnt object that destroys itself after a time,
 * then add smoke and a clip whose event throws a burst of debris. The aircraft wreck also gets a
 * collider, a body and a random spin, so it falls, while the ground wreck is a heap without
 * physics. A fire emitter for damaged objects reuses the smoke settings.
 */
#include "content/level/LevelWrecks.h"

#include "actors/AddForce.h"
#include "actors/particleEjectorPoint.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

// Counted from the moment the wreck is made, whether or not it has landed yet.
constexpr float wreckSeconds = 12.f;

const MaterialPtr& burnt() {
    // Built on the first call and shared by every wreck after it, so a change to this material
    // shows on all of them at once.
    static const MaterialPtr look = [] {
        auto made = std::make_shared<Material>();
        made->name = "burnt";
        made->color = Color::rgb8(40, 36, 34);
        return made;
    }();
    return look;
}

GameObject& leftover(const std::string& name, const MeshPtr& mesh) {
    auto& object = GameObject::create(name);
    object.tag = "Particle";
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = burnt();
    destroy(object, wreckSeconds);
    return object;
}

// Sets the values the fire and the debris start from; those callers then override what differs, so
// a change here reaches them too. At 14 particles a second living 3 seconds, about 42 are alive at
// once, under the cap of 60.
ParticleSystem& smoke(GameObject& object, Color colour, float size) {
    auto& particles = object.addComponent<ParticleSystem>();
    particles.startColor = colour;
    particles.startSize = size;
    particles.startLifetime = 3.f;
    particles.rate = 14.f;
    particles.speed = 6.f;
    particles.spreadAngle = 35.f;
    particles.gravity = {0.f, 2.f, 0.f};
    particles.maxParticles = 60;
    return particles;
}

constexpr float debrisSeconds = 3.f;

// A short burst of dark pieces thrown out of the blast that fall back to the ground.
GameObject& debrisBurst() {
    auto& burst = GameObject::create("Debris");
    burst.tag = "Particle";
    destroy(burst, debrisSeconds);
    // The tilt sits on a child, so it stays relative to the burst however the root is turned.
    auto& emitter = GameObject::create("Pieces", &burst.transform());
    emitter.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});  // thrown upward
    auto& pieces = smoke(emitter, Color::rgb8(30, 28, 26), 0.8f);
    pieces.loop = false;
    pieces.duration = 0.3f;
    // 80 a second for 0.3 seconds throws about 24 pieces.
    pieces.rate = 80.f;
    pieces.speed = 28.f;
    pieces.spreadAngle = 80.f;
    pieces.gravity = {0.f, -9.81f, 0.f};
    pieces.fadeOut = false;
    return burst;
}

// The blast's first moment ejects the debris where it happened; the wreck falls on without it.
void debris(GameObject& wreck) {
    auto& ejector = wreck.addComponent<particleEjectorPoint>();
    ejector.point = &wreck.transform();
    ejector.particleYouWantToEject = debrisBurst;
    auto blast = std::make_shared<AnimationClip>();
    blast->name = "blast";
    blast->length = 0.1f;
    // The clip animates nothing; it is there to call Eject at its start.
    blast->events.push_back({0.f, listener(ejector, &particleEjectorPoint::Eject)});
    wreck.addComponent<Animation>().clip = blast;
}

// Tumbles as it falls; the shot-down aircraft's own speed is handed over on top.
void tumble(GameObject& wreck) {
    auto& spin = wreck.addComponent<AddForce>();
    spin.TurqueForce = {4000.f, 4000.f, 4000.f};
    spin.RandomTurque = true;
}

} // namespace

namespace LevelWrecks {

Prefab aircraftWreck(MeshPtr airframe) {
    return [airframe]() -> GameObject& {
        auto& wreck = leftover("AircraftWreck", airframe);
        wreck.addComponent<BoxCollider>().setSize({6.f, 1.5f, 6.f});
        wreck.addComponent<Rigidbody>().setMass(900.f);
        tumble(wreck);
        smoke(wreck, Color::rgb8(60, 56, 52), 4.f);
        debris(wreck);
        return wreck;
    };
}

Prefab groundWreck() {
    return []() -> GameObject& {
        // One box mesh serves every ground wreck.
        static const MeshPtr heap = Mesh::box({12.f, 2.f, 12.f});
        auto& wreck = leftover("GroundWreck", heap);
        smoke(wreck, Color::rgb8(50, 46, 44), 7.f);
        debris(wreck);
        return wreck;
    };
}

ParticleSystem& fireEffect(GameObject& object) {
    auto& emitter = GameObject::create("Fire", &object.transform());
    emitter.transform().setLocalPosition({0.f, 0.5f, -2.f});
    auto& fire = smoke(emitter, Color::rgb8(250, 140, 40), 2.f);
    fire.playOnAwake = false;
    return fire;
}

} // namespace LevelWrecks
