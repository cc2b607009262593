#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/render/Mesh.h"

#include <vector>

// Low conifers for the valley, merged into one mesh per grove so they draw in one go.
namespace TreeMesh {

// One tree standing on the origin, height in metres.
engine::MeshPtr tree(float height);
// A tree at every foot point, each scaled by its entry of heights.
engine::MeshPtr grove(const std::vector<engine::Vector3>& feet, const std::vector<float>& heights);
// Its outline in a few triangles, for cameras far from it.
engine::MeshPtr distantTree(float height);
// A grove of distant trees.
engine::MeshPtr distantGrove(const std::vector<engine::Vector3>& feet, const std::vector<float>& heights);
// From this far (metres from a grove patch's centre) a camera draws the distant grove.
inline constexpr float distantFrom = 1000.f;

} // namespace TreeMesh
