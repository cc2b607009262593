/*
 * Builds one aircraft model out of boxes, spheres, cylinders and a lathed body, sized mostly from
 * the lengths in the catalogue shape. build hands a single mesh to each add function in turn, and
 * each appends its own vertices. The fuselage gets texture coordinates spread along and around it,
 * while each other part reads a single point of the paint. fuselageRadius, noseZ and tailZ tie the
 * parts together, so a change to one of them moves several parts.
 */
#include "content/art/AircraftMesh.h"

#include "content/art/MeshParts.h"
#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using MeshParts::place;

namespace {

// Texture points of the paint: plain body colour and the trim stripe.
constexpr Vector2 bodyPaint{0.4f, 0.8f};
// Row 32 of the 64 that Pictures::paint fills, inside its trim stripe on rows 28 to 35. bodyPaint
// falls on row 51, column 25, clear of all trim, so both points must follow if that layout moves.
constexpr Vector2 trimPaint{0.4f, 0.5f};
constexpr Color painted = Color::white();
constexpr Color rubber{0.12f, 0.12f, 0.13f};
constexpr Color metal{0.35f, 0.36f, 0.38f};
constexpr Color glass{0.25f, 0.45f, 0.65f};

constexpr float wheelRadius = 0.35f;
constexpr float wheelBottom = -1.6f;  // the landing gear's contact height

float noseZ(const AircraftDesign::Shape& shape) { return shape.fuselageLength * 0.42f; }
// The shares 0.42 and 0.58 add up to one, which keeps nose and tail exactly one fuselageLength
// apart.
float tailZ(const AircraftDesign::Shape& shape) { return -shape.fuselageLength * 0.58f; }

// Rounded nose, a straight cabin, then a long taper to the tail.
float profileAt(float t) {
    // The root makes the nose blunt: 0.45 at t = 0, 0.725 at t = 0.0375 and 1 at t = 0.15, where
    // the cabin takes over without a step.
    if (t < 0.15f) return 0.45f + 0.55f * std::sqrt(t / 0.15f);
    if (t < 0.45f) return 1.f;
    return 1.f - 0.72f * engine::Mathf::smoothStep(0.f, 1.f, (t - 0.45f) / 0.55f);
}

// Nose to tail along u, belly (0) over the side (0.5) to the spine (1) along v.
void mapPaint(Mesh& fuselage, const AircraftDesign::Shape& shape) {
    for (size_t i = 0; i < fuselage.positions.size(); ++i) {
        Vector3 p = fuselage.positions[i];
        // The absolute value gives both sides the same paint. Straight down is atan2(0, 1) = 0,
        // sideways is half of PI and so 0.5, straight up is 1.
        float around = std::atan2(std::abs(p.x), -p.y) / engine::Mathf::PI;
        fuselage.uvs[i] = {(noseZ(shape) - p.z) / shape.fuselageLength, around};
    }
}

void addFuselage(Mesh& mesh, const AircraftDesign::Shape& shape) {
    constexpr int sections = 12;
    float radius = AircraftMesh::fuselageRadius(shape);
    std::vector<Vector2> profile;
    // Lathed along Y from the tail (y = 0) to the nose, then turned to lie along +Z.
    profile.push_back({0.f, 0.f});
    // Counting down makes the heights rise, which lathe needs for outward normals.
    for (int i = sections; i >= 0; --i) {
        float t = float(i) / float(sections);
        profile.push_back({radius * profileAt(t), shape.fuselageLength * (1.f - t)});
    }
    profile.push_back({0.f, shape.fuselageLength});
    auto fuselage = MeshParts::lathe(profile, 12);
    Mesh placed;
    // The quarter turn carries the lathe's Y axis onto +Z, and the shift puts y = 0 at the tail.
    // mapPaint measures in aircraft axes, so it has to come after this.
    placed.append(*fuselage, place({0.f, 0.f, tailZ(shape)}, {90.f, 0.f, 0.f}));
    mapPaint(placed, shape);
    // addSolid would overwrite the coordinates mapPaint has just written.
    MeshParts::add(mesh, placed, engine::Matrix4x4::identity(), painted);
}

void addWings(Mesh& mesh, const AircraftDesign::Shape& shape) {
    float radius = AircraftMesh::fuselageRadius(shape);
    float height = shape.lowWing ? -radius * 0.6f : radius * 0.85f;
    auto wing = Mesh::box({shape.wingSpan, 0.16f, shape.wingChord});
    MeshParts::addSolid(mesh, *wing, place({0.f, height, 0.f}), painted, bodyPaint);
    // Trim-coloured wing tips.
    auto tip = Mesh::box({0.4f, 0.18f, shape.wingChord * 0.9f});
    // With a span of 10 a tip covers 4.6 to 5. It is 0.02 thicker than the wing, so the trim
    // stands 0.01 proud above and below.
    for (float side : {-1.f, 1.f})
        MeshParts::addSolid(mesh, *tip, place({side * (shape.wingSpan * 0.5f - 0.2f), height, 0.f}), painted, trimPaint);
}

void addTail(Mesh& mesh, const AircraftDesign::Shape& shape) {
    float radius = AircraftMesh::fuselageRadius(shape);
    float z = tailZ(shape) + shape.wingChord * 0.45f;
    auto stabiliser = Mesh::box({shape.wingSpan * 0.36f, 0.12f, shape.wingChord * 0.6f});
    MeshParts::addSolid(mesh, *stabiliser, place({0.f, radius * 0.2f, z}), painted, bodyPaint);
    float finHeight = radius * 1.6f + 0.5f;
    auto fin = Mesh::box({0.12f, finHeight, shape.wingChord * 0.7f});
    // Twin fins stand just inside the stabiliser's ends: for a span of 10 it reaches 1.8 to each
    // side and they sit at 1.6.
    std::vector<float> finsAt = shape.twinTail ? std::vector<float>{-shape.wingSpan * 0.16f, shape.wingSpan * 0.16f}
                                               : std::vector<float>{0.f};
    for (float x : finsAt)
        MeshParts::addSolid(mesh, *fin, place({x, radius * 0.2f + finHeight * 0.5f, z}, {-12.f, 0.f, 0.f}), painted,
                            trimPaint);
}

void addPropeller(Mesh& mesh, const AircraftDesign::Shape& shape) {
    float radius = AircraftMesh::fuselageRadius(shape);
    float z = noseZ(shape) + 0.15f;
    auto spinner = Mesh::sphere(radius * 0.35f, 8);
    MeshParts::addSolid(mesh, *spinner, place({0.f, 0.f, z}), metal, bodyPaint);
    auto blade = Mesh::box({0.16f, radius * 2.6f, 0.05f});
    // Each box runs through the hub, so two of them a quarter turn apart show four blades.
    for (float angle : {15.f, 105.f})
        MeshParts::addSolid(mesh, *blade, place({0.f, 0.f, z + 0.1f}, {0.f, 0.f, angle}), rubber, bodyPaint);
}

void addCanopy(Mesh& mesh, const AircraftDesign::Shape& shape) {
    float radius = AircraftMesh::fuselageRadius(shape);
    auto canopy = Mesh::sphere(1.f, 10);
    // The scales are the ellipsoid's half-lengths. Along Z it covers -0.01 to 0.25 of the fuselage
    // length, which lies within the straight cabin.
    MeshParts::addSolid(mesh, *canopy,
                        place({0.f, radius * 0.75f, noseZ(shape) - shape.fuselageLength * 0.3f}, {},
                              {radius * 0.6f, radius * 0.55f, shape.fuselageLength * 0.13f}),
                        glass, bodyPaint);
}

void addWheels(Mesh& mesh) {
    auto wheel = Mesh::cylinder(wheelRadius, 0.2f, 10);
    // This gives -1.6 + 0.35 = -1.25, so the strut is 1.25 long and ends level with the origin.
    // The wheel positions are fixed and do not scale with the shape.
    float axle = wheelBottom + wheelRadius;
    const Vector3 wheelsAt[] = {{0.f, axle, 2.5f}, {-1.4f, axle, -0.5f}, {1.4f, axle, -0.5f}};
    for (Vector3 at : wheelsAt) {
        MeshParts::addSolid(mesh, *wheel, place(at, {0.f, 0.f, 90.f}), rubber, bodyPaint);
        float strutLength = -axle;
        auto strut = Mesh::box({0.1f, strutLength, 0.1f});
        MeshParts::addSolid(mesh, *strut, place({at.x, axle + strutLength * 0.5f, at.z}), metal, bodyPaint);
    }
}

} // namespace

namespace AircraftMesh {

// Any length below about 7.33 gets the 0.55 minimum; a length of 10 gives 0.75.
float fuselageRadius(const AircraftDesign::Shape& shape) { return std::max(0.55f, shape.fuselageLength * 0.075f); }

engine::MeshPtr build(const AircraftDesign::Shape& shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "aircraft";
    addFuselage(*mesh, shape);
    addWings(*mesh, shape);
    addTail(*mesh, shape);
    addPropeller(*mesh, shape);
    addCanopy(*mesh, shape);
    addWheels(*mesh);
    return mesh;
}

} // namespace AircraftMesh
