#pragma once

#include "platform/render/Mesh.h"

// The shooter's weapons as the store shows them: built along +Z (the muzzle), the grip
// down, about their centre so that they turn in place. Sizes in metres.
namespace WeaponMesh {

enum class Shape { Pistol, Rifle, Smg, Shotgun, SniperRifle, RocketLauncher, RemoteBomb, GrenadeLauncher };

engine::MeshPtr build(Shape shape);

} // namespace WeaponMesh
