/*
 * Assembles simple weapon models from boxes, cylinders and spheres. The entry point picks one
 * function by shape and hands it an empty mesh; that function appends its parts, each tinted as it
 * goes in, so a weapon ends up as one mesh in several colours. Parts are placed by their middles
 * round the weapon's origin and may overlap, since nothing is cut away where they meet.
 */
#include "content/art/WeaponMesh.h"

#include "content/art/MeshParts.h"

#include <memory>

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using MeshParts::place;

namespace {

constexpr Color gunmetal = Color::rgb8(96, 102, 112);
constexpr Color blued = Color::rgb8(52, 58, 70);
constexpr Color wood = Color::rgb8(150, 96, 54);
constexpr Color olive = Color::rgb8(104, 122, 72);
constexpr Color glass = Color::rgb8(90, 150, 200);
constexpr Color warning = Color::rgb8(200, 48, 36);
constexpr Color brass = Color::rgb8(200, 160, 60);

// The turn is in degrees about the box's own middle, so a part can be tilted without moving its
// centre.
void box(Mesh& into, Vector3 centre, Vector3 size, Color tint, Vector3 turn = {}) {
    MeshParts::add(into, *Mesh::box(size), place(centre, turn), tint);
}

// A tube along Z from its centre.
void tube(Mesh& into, Vector3 centre, float radius, float length, Color tint) {
    // The cylinder stands along Y until the quarter turn about X lays it down. Half the length
    // goes each way from the centre: the rifle's barrel, 0.36 long at z 0.38, runs from 0.20 to
    // 0.56.
    MeshParts::add(into, *Mesh::cylinder(radius, length, 12), place(centre, {90.f, 0.f, 0.f}), tint);
}

void grip(Mesh& into, Vector3 at, Color tint) { box(into, at, {0.035f, 0.12f, 0.05f}, tint, {-15.f, 0.f, 0.f}); }

void pistol(Mesh& m) {
    box(m, {0.f, 0.03f, 0.02f}, {0.035f, 0.05f, 0.2f}, blued);
    grip(m, {0.f, -0.05f, -0.05f}, gunmetal);
    box(m, {0.f, -0.02f, 0.01f}, {0.012f, 0.02f, 0.05f}, gunmetal);  // trigger guard
}

void rifle(Mesh& m) {
    // The body spans z -0.2 to 0.2, meeting the barrel in front and the stock (centre -0.33, half
    // length 0.13) behind, so changing its length means moving both.
    box(m, {0.f, 0.f, 0.f}, {0.05f, 0.08f, 0.4f}, gunmetal);
    tube(m, {0.f, 0.015f, 0.38f}, 0.012f, 0.36f, blued);
    box(m, {0.f, -0.02f, -0.33f}, {0.04f, 0.1f, 0.26f}, wood);  // stock
    box(m, {0.f, -0.1f, 0.08f}, {0.03f, 0.14f, 0.05f}, blued, {15.f, 0.f, 0.f});  // magazine
    grip(m, {0.f, -0.08f, -0.1f}, wood);
    box(m, {0.f, 0.05f, 0.05f}, {0.015f, 0.02f, 0.2f}, blued);  // sight rail
}

void smg(Mesh& m) {
    box(m, {0.f, 0.f, 0.f}, {0.05f, 0.08f, 0.3f}, blued);
    tube(m, {0.f, 0.01f, 0.2f}, 0.014f, 0.12f, gunmetal);
    box(m, {0.f, -0.13f, 0.06f}, {0.03f, 0.18f, 0.04f}, gunmetal);  // long magazine
    grip(m, {0.f, -0.08f, -0.07f}, gunmetal);
    box(m, {0.f, 0.f, -0.22f}, {0.02f, 0.05f, 0.16f}, gunmetal);  // folding stock
}

void shotgun(Mesh& m) {
    box(m, {0.f, 0.f, -0.05f}, {0.05f, 0.07f, 0.22f}, gunmetal);
    tube(m, {0.f, 0.02f, 0.3f}, 0.018f, 0.48f, blued);
    tube(m, {0.f, -0.02f, 0.22f}, 0.015f, 0.3f, blued);  // magazine tube
    box(m, {0.f, -0.02f, 0.2f}, {0.055f, 0.05f, 0.12f}, wood);  // pump
    box(m, {0.f, -0.03f, -0.3f}, {0.045f, 0.1f, 0.28f}, wood);
}

void sniperRifle(Mesh& m) {
    box(m, {0.f, 0.f, -0.05f}, {0.05f, 0.07f, 0.4f}, olive);
    tube(m, {0.f, 0.01f, 0.45f}, 0.011f, 0.5f, blued);
    tube(m, {0.f, 0.08f, 0.02f}, 0.024f, 0.3f, blued);  // scope
    // The lens is centred on the scope's front end, 0.02 + 0.3 / 2 = 0.17, so half its 5 mm
    // thickness stands out past the tube. Flush with it, the two faces would flicker.
    MeshParts::add(m, *Mesh::cylinder(0.025f, 0.005f, 12), place({0.f, 0.08f, 0.17f}, {90.f, 0.f, 0.f}), glass);
    box(m, {0.f, -0.03f, -0.38f}, {0.045f, 0.11f, 0.26f}, olive);
    grip(m, {0.f, -0.08f, -0.16f}, olive);
    box(m, {0.025f, -0.08f, 0.35f}, {0.008f, 0.12f, 0.008f}, blued, {0.f, 0.f, 20.f});  // bipod legs
    box(m, {-0.025f, -0.08f, 0.35f}, {0.008f, 0.12f, 0.008f}, blued, {0.f, 0.f, -20.f});
}

void rocketLauncher(Mesh& m) {
    tube(m, {0.f, 0.f, 0.f}, 0.06f, 1.0f, olive);
    tube(m, {0.f, 0.f, 0.52f}, 0.07f, 0.06f, blued);  // muzzle ring
    tube(m, {0.f, 0.f, -0.52f}, 0.075f, 0.08f, blued);
    box(m, {0.f, -0.11f, 0.08f}, {0.03f, 0.12f, 0.05f}, blued);
    box(m, {0.f, -0.1f, -0.12f}, {0.03f, 0.1f, 0.04f}, blued);
    box(m, {0.05f, 0.08f, 0.1f}, {0.03f, 0.05f, 0.12f}, blued);  // sight
    // Scaling Z alone by 1.6 draws the sphere out into a nose, centred just past the muzzle ring's
    // front at 0.55.
    MeshParts::add(m, *Mesh::sphere(0.055f, 10), place({0.f, 0.f, 0.56f}, {}, {1.f, 1.f, 1.6f}), warning);  // warhead
}

void remoteBomb(Mesh& m) {
    box(m, {0.f, 0.f, 0.f}, {0.2f, 0.1f, 0.14f}, warning);
    box(m, {0.f, 0.07f, 0.f}, {0.08f, 0.04f, 0.08f}, blued);  // detonator
    box(m, {0.02f, 0.12f, 0.f}, {0.008f, 0.1f, 0.008f}, blued);  // aerial
    // Being 1 cm longer and deeper than the block, the strap stands 5 mm proud on its four sides;
    // at equal size the faces would coincide and flicker.
    box(m, {0.f, 0.f, 0.f}, {0.21f, 0.02f, 0.15f}, brass);  // strap
    MeshParts::add(m, *Mesh::sphere(0.012f, 6), place({-0.025f, 0.095f, 0.f}), Color::rgb8(255, 60, 40));  // lamp
}

void grenadeLauncher(Mesh& m) {
    box(m, {0.f, 0.f, -0.05f}, {0.06f, 0.08f, 0.2f}, olive);
    tube(m, {0.f, 0.02f, 0.2f}, 0.035f, 0.32f, blued);
    tube(m, {0.f, -0.01f, -0.02f}, 0.06f, 0.12f, gunmetal);  // drum
    box(m, {0.f, -0.03f, -0.28f}, {0.04f, 0.09f, 0.24f}, olive);
    grip(m, {0.f, -0.08f, -0.12f}, blued);
}

using Builder = void (*)(Mesh&);

Builder builderOf(WeaponMesh::Shape shape) {
    using WeaponMesh::Shape;
    switch (shape) {
    case Shape::Pistol: return pistol;
    case Shape::Rifle: return rifle;
    case Shape::Smg: return smg;
    case Shape::Shotgun: return shotgun;
    case Shape::SniperRifle: return sniperRifle;
    case Shape::RocketLauncher: return rocketLauncher;
    case Shape::RemoteBomb: return remoteBomb;
    case Shape::GrenadeLauncher: break;
    }
    // The last shape gets here by break, so the function returns on every path. Without a default
    // label in the switch, a compiler can warn when a new Shape is not handled.
    return grenadeLauncher;
}

} // namespace

namespace WeaponMesh {

engine::MeshPtr build(Shape shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "weapon";
    builderOf(shape)(*mesh);
    return mesh;
}

} // namespace WeaponMesh
