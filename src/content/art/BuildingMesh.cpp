#include "content/art/BuildingMesh.h"

#include "content/art/MeshParts.h"

#include <memory>

using engine::Color;
using engine::Mesh;
using MeshParts::place;

namespace {

constexpr Color wall = Color::rgb8(196, 190, 176);
constexpr Color roof = Color::rgb8(120, 128, 136);
constexpr Color door = Color::rgb8(70, 78, 90);
constexpr Color glass = Color::rgb8(60, 110, 150);
constexpr Color concrete = Color::rgb8(170, 168, 160);

} // namespace

namespace BuildingMesh {

engine::MeshPtr hangar() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "hangar";
    constexpr float width = 30.f, depth = 40.f, wallHeight = 9.f;
    MeshParts::add(*mesh, *Mesh::box({width, wallHeight, depth}), place({0.f, wallHeight * 0.5f, 0.f}), wall);
    // Half a flattened cylinder lying along Z makes the arch.
    auto arch = Mesh::cylinder(width * 0.5f, depth, 16);
    MeshParts::add(*mesh, *arch, place({0.f, wallHeight, 0.f}, {90.f, 0.f, 0.f}, {1.f, 1.f, 0.45f}), roof);
    MeshParts::add(*mesh, *Mesh::box({0.4f, wallHeight * 0.9f, depth * 0.7f}),
                   place({-width * 0.5f - 0.2f, wallHeight * 0.45f, 0.f}), door);
    return mesh;
}

engine::MeshPtr tower() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tower";
    constexpr float shaft = 18.f;
    MeshParts::add(*mesh, *Mesh::box({5.f, shaft, 5.f}), place({0.f, shaft * 0.5f, 0.f}), concrete);
    MeshParts::add(*mesh, *Mesh::box({8.f, 3.5f, 8.f}), place({0.f, shaft + 1.75f, 0.f}), glass);
    MeshParts::add(*mesh, *Mesh::box({9.f, 0.8f, 9.f}), place({0.f, shaft + 3.9f, 0.f}), roof);
    return mesh;
}

} // namespace BuildingMesh
