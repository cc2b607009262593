#pragma once

#include "platform/render/Mesh.h"

// Airfield buildings standing on the origin, their fronts facing -X (towards a runway to their west).
namespace BuildingMesh {

// A hangar with an arched roof and a big door.
engine::MeshPtr hangar();
// A control tower: a shaft and a glazed cab.
engine::MeshPtr tower();
// The inside of a big hangar round the origin, seen from within: a marked floor,
// walls with steel columns, a door and high windows, roof trusses and lamps.
engine::MeshPtr hangarHall();

} // namespace BuildingMesh
