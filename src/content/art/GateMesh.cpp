/*
 * Builds a gate from two cylinders, two foot bands and a box, with the width measured between the
 * pylon centres.
 */
#include "content/art/GateMesh.h"

#include "content/art/MeshParts.h"

#include <memory>

using engine::Color;
using engine::Mesh;
using MeshParts::place;

namespace GateMesh {

engine::MeshPtr build(float width, float height) {
    auto gate = std::make_shared<Mesh>();
    gate->name = "gate";
    constexpr float pylonRadius = 1.2f;
    auto pylon = Mesh::cylinder(pylonRadius, height, 12);
    // Dark bands at the feet keep the pylons from blending into the sky.
    auto foot = Mesh::cylinder(pylonRadius * 1.15f, height * 0.12f, 12);
    for (float side : {-1.f, 1.f}) {
        float x = side * width * 0.5f;
        MeshParts::add(*gate, *pylon, place({x, height * 0.5f, 0.f}), Color::white());
        MeshParts::add(*gate, *foot, place({x, height * 0.06f, 0.f}), Color::gray());
    }
    // The extra two radii carry the bar to the pylons' outer faces. For a width of 40 and a height
    // of 20 it is 42.4 long with its underside at 19, and the clear opening is 37.6.
    auto bar = Mesh::box({width + pylonRadius * 2.f, 2.f, 2.f});
    MeshParts::add(*gate, *bar, place({0.f, height, 0.f}), Color::white());
    return gate;
}

} // namespace GateMesh
