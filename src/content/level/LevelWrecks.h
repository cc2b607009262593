#pragma once

#include "platform/core/Prefab.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
class ParticleSystem;
}

// What is left when something is shot down: wrecks and debris tagged "Particle" (shots pass
// through them), which clear themselves away after a while.
namespace LevelWrecks {

// A burnt copy of the aircraft that falls, tumbling, with a few pieces flung off it.
engine::Prefab aircraftWreck(engine::MeshPtr airframe);
// A smoking heap where a ground target stood.
engine::Prefab groundWreck();
// Smoke that pours from a badly damaged object; it starts stopped.
engine::ParticleSystem& fireEffect(engine::GameObject& object);

} // namespace LevelWrecks
