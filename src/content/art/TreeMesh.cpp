#include "content/art/TreeMesh.h"

#include "content/art/MeshParts.h"

#include <memory>
#include <string>
#include <vector>

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using MeshParts::place;

namespace {

constexpr Color bark = Color::rgb8(96, 70, 48);
constexpr Color needles = Color::rgb8(46, 96, 52);
constexpr float unitHeight = 10.f;

// Two stacked cones of crownSides sides over the trunk.
void addCrown(Mesh& mesh, float s, int crownSides) {
    auto lower = MeshParts::lathe({{0.f, 1.5f}, {2.6f, 1.5f}, {0.f, 7.f}}, crownSides);
    auto upper = MeshParts::lathe({{0.f, 4.5f}, {1.8f, 4.5f}, {0.f, unitHeight}}, crownSides);
    MeshParts::add(mesh, *lower, place({}, {}, {s, s, s}), needles);
    MeshParts::add(mesh, *upper, place({}, {}, {s, s, s}), needles);
}

engine::MeshPtr merged(const std::string& name, const Mesh& unit, const std::vector<Vector3>& feet,
                       const std::vector<float>& heights) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    MeshParts::reserveCopies(*mesh, unit, feet.size());
    for (size_t i = 0; i < feet.size(); ++i) {
        float s = heights[i] / unitHeight;
        mesh->append(unit, place(feet[i], {}, {s, s, s}));
    }
    return mesh;
}

// From a kilometre away a camera never looks up at the undersides of the crown: only the
// faces turned up or sideways are kept, their normals as they were.
void keepOnlyTopsAndSides(Mesh& mesh) {
    std::vector<uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                      c = mesh.positions[mesh.indices[i + 2]];
        if (Vector3::cross(b - a, c - a).normalized().y <= -0.99f) continue;
        kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    }
    mesh.indices = std::move(kept);
}

} // namespace

namespace TreeMesh {

engine::MeshPtr tree(float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tree";
    float s = height / unitHeight;
    MeshParts::add(*mesh, *Mesh::cylinder(0.3f, 2.f, 5), place({0.f, s, 0.f}, {}, {s, s, s}), bark);
    addCrown(*mesh, s, 7);
    return mesh;
}

// Seen from afar a tree is a few pixels tall: one four-sided cone round both tiers of the
// crown, without its underside. The trunk under it would be less than a pixel, and every
// triangle costs a software rasteriser as much as a dozen of the pixels it fills.
engine::MeshPtr distantTree(float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tree";
    float s = height / unitHeight;
    auto crown = MeshParts::lathe({{0.f, 1.5f}, {2.6f, 1.5f}, {0.f, unitHeight}}, 4);
    MeshParts::add(*mesh, *crown, place({}, {}, {s, s, s}), needles);
    keepOnlyTopsAndSides(*mesh);
    return mesh;
}

engine::MeshPtr grove(const std::vector<Vector3>& feet, const std::vector<float>& heights) {
    return merged("grove", *tree(unitHeight), feet, heights);
}

engine::MeshPtr distantGrove(const std::vector<Vector3>& feet, const std::vector<float>& heights) {
    return merged("grove", *distantTree(unitHeight), feet, heights);
}

} // namespace TreeMesh
