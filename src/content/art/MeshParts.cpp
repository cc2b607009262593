/*
 * Appends transformed parts to a growing mesh and builds surfaces of revolution. add and addSolid
 * remember the vertex count before appending, then overwrite colours or texture coordinates from
 * that index on, so earlier parts keep theirs. lathe lays down all its rings of vertices first and
 * joins them afterwards, because addTriangle reads the normals to decide the winding.
 */
#include "content/art/MeshParts.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using engine::Color;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

// Clockwise seen from outside, as the engine's own builders wind them; squeezed triangles are left out.
void addTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh.positions;
    Vector3 facing = Vector3::cross(p[b] - p[a], p[c] - p[a]);
    // The cross product's length is twice the area. Where a ring has shrunk to a point on the
    // axis, one triangle of each quad has no area and is dropped here.
    if (facing.sqrMagnitude() < 1e-10f) return;
    Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (Vector3::dot(facing, outward) < 0.f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Outward normal in the (radius, height) plane from the profile's direction at point i.
Vector2 profileNormal(const std::vector<Vector2>& profile, size_t i) {
    Vector2 before = profile[i == 0 ? 0 : i - 1];
    Vector2 after = profile[std::min(i + 1, profile.size() - 1)];
    Vector2 along{after.x - before.x, after.y - before.y};
    float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A direction of (0, 1), straight up, gives (1, 0), away from the axis; a profile listed from
    // top to bottom would turn the normals inwards. Coinciding neighbours have no direction and
    // get the sideways normal.
    return length > 1e-6f ? Vector2{along.y / length, -along.x / length} : Vector2{1.f, 0.f};
}

} // namespace

namespace MeshParts {

void reserveCopies(Mesh& into, const Mesh& part, size_t copies) {
    const size_t vertices = into.positions.size() + part.positions.size() * copies;
    into.positions.reserve(vertices);
    into.normals.reserve(vertices);
    into.uvs.reserve(vertices);
    if (!into.colors.empty() || !part.colors.empty()) into.colors.reserve(vertices);
    into.indices.reserve(into.indices.size() + part.indices.size() * copies);
}

void fit(Mesh& mesh) {
    // shrink_to_fit is only a request to the library, and it may move the arrays, so no pointer or
    // iterator into them should be kept across this call.
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.indices.shrink_to_fit();
}

void add(Mesh& into, const Mesh& part, const Matrix4x4& placement, Color tint) {
    size_t first = into.positions.size();
    into.append(part, placement);
    // If the mesh had vertices without colours, this also fills in default colours for them; only
    // the new range takes the tint.
    into.colors.resize(into.positions.size());
    std::fill(into.colors.begin() + std::ptrdiff_t(first), into.colors.end(), tint);
}

void addSolid(Mesh& into, const Mesh& part, const Matrix4x4& placement, Color tint, Vector2 uv) {
    size_t first = into.positions.size();
    add(into, part, placement, tint);
    // Relies on uvs holding one entry for each position, both before and after the append.
    std::fill(into.uvs.begin() + std::ptrdiff_t(first), into.uvs.end(), uv);
}

engine::MeshPtr lathe(const std::vector<Vector2>& profile, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "lathe";
    int sectors = std::max(3, segments);
    for (size_t i = 0; i < profile.size(); ++i) {
        Vector2 normal = profileNormal(profile, i);
        float v = profile.size() > 1 ? float(i) / float(profile.size() - 1) : 0.f;
        // One vertex more than there are sectors: the last repeats the first position with u = 1,
        // so the texture does not run backwards across the seam.
        for (int s = 0; s <= sectors; ++s) {
            float angle = 2.f * engine::Mathf::PI * float(s) / float(sectors);
            float c = std::cos(angle), sn = std::sin(angle);
            mesh->positions.push_back({profile[i].x * c, profile[i].y, profile[i].x * sn});
            mesh->normals.push_back(Vector3{normal.x * c, normal.y, normal.x * sn}.normalized());
            mesh->uvs.push_back({float(s) / float(sectors), v});
        }
    }
    // With 12 sectors a ring has 13 vertices, so ring 2, vertex 3 is index 29.
    auto at = [&](size_t ring, int s) { return uint32_t(ring * size_t(sectors + 1) + size_t(s)); };
    // Adding to ring instead of subtracting from the unsigned size keeps an empty profile from
    // wrapping round; it yields an empty mesh.
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (int s = 0; s < sectors; ++s) {
            addTriangle(*mesh, at(ring, s), at(ring, s + 1), at(ring + 1, s + 1));
            addTriangle(*mesh, at(ring, s), at(ring + 1, s + 1), at(ring + 1, s));
        }
    return mesh;
}

// Scale acts first, along the part's own axes, then the turn, then the shift.
Matrix4x4 place(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    return Matrix4x4::trs(position, engine::Quaternion::euler(eulerDegrees), scale);
}

} // namespace MeshParts
