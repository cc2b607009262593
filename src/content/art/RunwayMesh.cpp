#include "content/art/RunwayMesh.h"

#include "content/art/MeshParts.h"

#include <memory>

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using MeshParts::place;

namespace {

constexpr Color asphalt = Color::rgb8(58, 60, 64);
constexpr Color shoulder = Color::rgb8(92, 96, 88);
constexpr Color paint = Color::rgb8(236, 236, 228);
constexpr float paintLift = 0.03f;  // keeps the markings clear of the asphalt

void stripe(Mesh& mesh, Vector3 centre, float width, float length) {
    auto quad = Mesh::plane(width, length, RunwayMesh::pavingCell);
    MeshParts::add(mesh, *quad, place({centre.x, paintLift, centre.z}), paint);
}

void endMarkings(Mesh& mesh, float length, float width, float end) {
    float threshold = end * (length * 0.5f - 12.f);
    // Piano keys across the threshold.
    constexpr int keys = 8;
    float keyWidth = width / float(keys * 2 + 1);
    for (int k = 0; k < keys; ++k) {
        float x = -width * 0.5f + keyWidth * (1.5f + 2.f * float(k));
        stripe(mesh, {x, 0.f, threshold}, keyWidth, 24.f);
    }
    // Aiming point blocks 150 m in.
    float aim = end * (length * 0.5f - 150.f);
    for (float side : {-1.f, 1.f}) stripe(mesh, {side * width * 0.25f, 0.f, aim}, width * 0.12f, 45.f);
}

// The shoulder round the asphalt, as a frame: a sheet under the asphalt would be drawn
// twice over where the asphalt covers it.
void shoulderFrame(Mesh& mesh, float length, float width) {
    constexpr float side = 6.f, end = 10.f, below = -0.01f;
    for (float at : {-1.f, 1.f}) {
        auto strip = Mesh::plane(side, length + 2.f * end, RunwayMesh::pavingCell);
        MeshParts::add(mesh, *strip, place({at * (width + side) * 0.5f, below, 0.f}), shoulder);
        auto band = Mesh::plane(width, end, RunwayMesh::pavingCell);
        MeshParts::add(mesh, *band, place({0.f, below, at * (length + end) * 0.5f}), shoulder);
    }
}

} // namespace

namespace RunwayMesh {

engine::MeshPtr build(float length, float width) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "runway";
    shoulderFrame(*mesh, length, width);
    MeshParts::add(*mesh, *Mesh::plane(width, length, pavingCell), engine::Matrix4x4::identity(), asphalt);
    for (float side : {-1.f, 1.f}) stripe(*mesh, {side * (width * 0.5f - 1.f), 0.f, 0.f}, 0.9f, length - 4.f);
    for (float end : {-1.f, 1.f}) endMarkings(*mesh, length, width, end);
    // Centre-line dashes between the aiming points.
    for (float z = -length * 0.5f + 200.f; z < length * 0.5f - 200.f; z += 50.f) stripe(*mesh, {0.f, 0.f, z}, 0.9f, 30.f);
    return mesh;
}

} // namespace RunwayMesh
