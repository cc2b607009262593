#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/Mesh.h"

#include <vector>

// Small tools the content meshes are put together with.
namespace MeshParts {

// Appends part placed by placement with every new vertex tinted.
void add(engine::Mesh& into, const engine::Mesh& part, const engine::Matrix4x4& placement, engine::Color tint);
// As add, and every new vertex reads the texture at one point: a solid area of a paint.
void addSolid(engine::Mesh& into, const engine::Mesh& part, const engine::Matrix4x4& placement, engine::Color tint,
              engine::Vector2 uv);
// A surface of revolution about Y through the profile points (radius, height); uv runs
// around in x and along the profile in y. Points on the axis close the surface.
engine::MeshPtr lathe(const std::vector<engine::Vector2>& profile, int segments);

// Room for that many more copies of part, so appending them grows each array only once.
void reserveCopies(engine::Mesh& into, const engine::Mesh& part, size_t copies);
// Gives back the room the arrays grew into beyond what they hold.
void fit(engine::Mesh& mesh);

engine::Matrix4x4 place(engine::Vector3 position, engine::Vector3 eulerDegrees = {},
                        engine::Vector3 scale = engine::Vector3::one());

} // namespace MeshParts
