#pragma once

#include "content/AircraftDesign.h"
#include "platform/render/Mesh.h"

// The aircraft models, built from their catalogue shape. Axes: +Z forward, +Y up, the
// origin at the wing root; the wheels stand on the landing gear's default contact points.
namespace AircraftMesh {

// Fuselage, wings, tail, propeller, canopy and wheels in one mesh. The fuselage is
// mapped so that a paint texture runs nose to tail along u and belly to spine along v.
engine::MeshPtr build(const AircraftDesign::Shape& shape);

// Radius of the widest fuselage section, which sizes the aircraft's collider.
float fuselageRadius(const AircraftDesign::Shape& shape);

} // namespace AircraftMesh
