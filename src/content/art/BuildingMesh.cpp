/*
 * Assembles the airfield buildings from tinted boxes and one cylinder, each function returning a
 * new mesh whose floor level is y = 0. Solids are placed by their centres, so a part standing on
 * the ground is raised by half its height. The hall is built by running one callback over its four
 * walls, with sizes written as if the wall ran along X and swapped for the other two.
 */
#include "content/art/BuildingMesh.h"

#include "content/art/MeshParts.h"

#include <cmath>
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
constexpr Color hallFloor = Color::rgb8(104, 108, 116);
constexpr Color hallWall = Color::rgb8(178, 176, 168);
constexpr Color skirting = Color::rgb8(64, 76, 96);
constexpr Color steel = Color::rgb8(52, 62, 80);
constexpr Color marking = Color::rgb8(232, 190, 40);
constexpr Color lamp = Color::rgb8(255, 248, 220);

// Four walls round the hall, each built by wallAt from its centre and whether it runs along X.
template <class WallAt> void aroundTheHall(float half, WallAt wallAt) {
    // The centres lie at floor level, so the callback adds the height of whatever it builds.
    wallAt(engine::Vector3{0.f, 0.f, half}, true);
    wallAt(engine::Vector3{0.f, 0.f, -half}, true);
    wallAt(engine::Vector3{half, 0.f, 0.f}, false);
    wallAt(engine::Vector3{-half, 0.f, 0.f}, false);
}

// A box of size laid along X, or turned to lie along Z.
engine::Vector3 along(bool alongX, engine::Vector3 size) { return alongX ? size : engine::Vector3{size.z, size.y, size.x}; }

} // namespace

namespace BuildingMesh {

engine::MeshPtr hangar() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "hangar";
    constexpr float width = 30.f, depth = 40.f, wallHeight = 9.f;
    MeshParts::add(*mesh, *Mesh::box({width, wallHeight, depth}), place({0.f, wallHeight * 0.5f, 0.f}), wall);
    // Half a flattened cylinder lying along Z makes the arch.
    auto arch = Mesh::cylinder(width * 0.5f, depth, 16);
    // The scale acts before the turn, so the cylinder's own Z, which ends up vertical, is the one
    // flattened: 15 * 0.45 = 6.75 puts the top of the arch at 15.75.
    MeshParts::add(*mesh, *arch, place({0.f, wallHeight, 0.f}, {90.f, 0.f, 0.f}, {1.f, 1.f, 0.45f}), roof);
    // The door is 0.4 thick and centred 0.2 outside the wall, so its back meets the wall's face at
    // x = -15.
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
    // The cab ends at 18 + 3.5 = 21.5, and this slab, 0.8 thick round 21.9, starts exactly there.
    MeshParts::add(*mesh, *Mesh::box({9.f, 0.8f, 9.f}), place({0.f, shaft + 3.9f, 0.f}), roof);
    return mesh;
}

engine::MeshPtr hangarHall() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "hangarHall";
    constexpr float size = 80.f, half = size * 0.5f, height = 30.f;
    auto box = [&mesh](engine::Vector3 centre, engine::Vector3 extent, Color tint) {
        MeshParts::add(*mesh, *Mesh::box(extent), place(centre), tint);
    };
    box({0.f, -0.1f, 0.f}, {size, 0.2f, size}, hallFloor);
    // A parking square and a centre line in yellow paint.
    for (float side : {-1.f, 1.f}) {
        // Paint is a box rising 0.02 above the floor, whose top is at y = 0, so the two surfaces
        // do not share a plane. The length 22.4 is 22 plus one line width, which fills the
        // corners.
        box({side * 11.f, 0.01f, 0.f}, {0.4f, 0.02f, 22.4f}, marking);
        box({0.f, 0.01f, side * 11.f}, {22.4f, 0.02f, 0.4f}, marking);
    }
    // Runs from z = -39, just short of the wall, to the edge of the square at z = -11.
    box({0.f, 0.01f, -25.f}, {0.4f, 0.02f, 28.f}, marking);
    aroundTheHall(half, [&](engine::Vector3 centre, bool alongX) {
        box(centre + engine::Vector3{0.f, height * 0.5f, 0.f}, along(alongX, {size, height, 0.6f}), hallWall);
        // Thicker than the wall by 0.4, so it stands 0.2 out into the hall.
        box(centre + engine::Vector3{0.f, 1.5f, 0.f}, along(alongX, {size, 3.f, 1.f}), skirting);
        // Seven columns at -30 to 30, leaving the corners free.
        for (float at = -half + 10.f; at < half; at += 10.f) {
            const engine::Vector3 offset = alongX ? engine::Vector3{at, 0.f, 0.f} : engine::Vector3{0.f, 0.f, at};
            box(centre + offset + engine::Vector3{0.f, height * 0.5f, 0.f}, {1.2f, height, 1.2f}, steel);
            // Only the columns at -30 and 30 pass, which keeps the windows near the ends of a
            // wall.
            if (std::abs(at) > 20.f)
                box(centre + offset + engine::Vector3{0.f, height - 5.f, 0.f}, along(alongX, {6.f, 3.f, 0.8f}),
                    glass);
        }
    });
    // The big door fills the middle of the far wall.
    box({0.f, 9.f, half - 0.5f}, {38.f, 18.f, 0.6f}, door);
    for (float y = 3.f; y < 18.f; y += 3.f) box({0.f, y, half - 0.85f}, {38.f, 0.25f, 0.2f}, steel);
    box({0.f, height, 0.f}, {size, 0.6f, size}, roof);
    for (float at = -half + 10.f; at < half; at += 10.f) {
        // The beam's top, 28.8 + 0.9 = 29.7, meets the underside of the roof.
        box({0.f, height - 1.2f, at}, {size, 1.8f, 0.8f}, steel);
        for (float x = -20.f; x <= 20.f; x += 20.f) box({x, height - 3.f, at}, {2.4f, 0.5f, 1.4f}, lamp);
    }
    return mesh;
}

} // namespace BuildingMesh
