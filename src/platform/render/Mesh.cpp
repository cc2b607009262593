/*
 * Builds triangle meshes from shape parameters, joins them and measures their extents. The box,
 * sphere, cylinder and plane builders share one path: addVertex fills the parallel arrays and
 * hands back indices, then addTriangle settles the winding from an outward hint, so a builder
 * needs no care over corner order. append works differently: it copies indices as they stand and
 * corrects only for mirroring. A mesh's version tells cachedBounds when to measure again, so code
 * that changes the arrays has to bump it, as append does; the builders leave the starting value.
 */
#include "platform/render/Mesh.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

// Grows positions, normals and uvs together so one index fits all three, and returns that index
// for use in triangles. Colours are left alone, so builder meshes have none.
uint32_t addVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return uint32_t(mesh.positions.size() - 1);
}

// Winds the triangle clockwise seen from outside, whatever order the builder found its
// corners in; triangles squeezed to a point (sphere poles) are left out.
void addTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    const auto& p = mesh.positions;
    // The cross product's length is twice the triangle's area, so the next test drops triangles
    // whose doubled area is under 1e-6. Its direction is the side the triangle faces; when that
    // opposes outward, swapping two corners turns it round.
    Vector3 facing = Vector3::cross(p[b] - p[a], p[c] - p[a]);
    if (facing.sqrMagnitude() < 1e-12f) return;
    if (Vector3::dot(facing, outward) < 0.f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Corners in order around the quad; uvs run (0,0) (1,0) (1,1) (0,1).
void addQuad(Mesh& mesh, const Vector3 (&corners)[4], Vector3 normal) {
    static constexpr Vector2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    // Each quad gets four vertices of its own, so neighbouring faces keep separate normals and
    // hard edges. The two triangles share the diagonal from corner 0 to corner 2.
    uint32_t first = addVertex(mesh, corners[0], normal, uv[0]);
    for (int i = 1; i < 4; ++i) addVertex(mesh, corners[i], normal, uv[i]);
    addTriangle(mesh, first, first + 1, first + 2, normal);
    addTriangle(mesh, first, first + 2, first + 3, normal);
}

Vector3 onCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Normals follow the inverse transpose, so non-uniform scale keeps them perpendicular.
Vector3 transformNormal(const Matrix4x4& inverse, Vector3 n) {
    Vector3 out;
    // Reading inverse by (row, i) instead of (i, row) is what transposes it. With a scale of (2,
    // 1, 1), the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then (0.447, 0.894, 0) once
    // normalized.
    for (int i = 0; i < 3; ++i) out[i] = inverse.at(0, i) * n.x + inverse.at(1, i) * n.y + inverse.at(2, i) * n.z;
    return out.normalized();
}

float determinant3x3(const Matrix4x4& m) {
    // Only the sign matters to append: scale (-1, 1, 1) gives -1, a mirror, while (-1, -1, 1)
    // gives 1, which is a plain half turn.
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

} // namespace

uint64_t Mesh::Serial::next() {
    // Atomic, so a mesh built on any thread still gets a number of its own.
    static std::atomic<uint64_t> counter{0};
    // The increment comes first, so serials start at 1. Serial's copy constructor and assignment
    // come here too instead of taking the other's number.
    return ++counter;
}

Bounds Mesh::bounds() const {
    // A mesh without vertices gets default Bounds, since front() needs at least one element.
    if (positions.empty()) return {};
    Vector3 lo = positions.front(), hi = positions.front();
    for (Vector3 p : positions) {
        lo = Vector3::min(lo, p);
        hi = Vector3::max(hi, p);
    }
    return Bounds::fromMinMax(lo, hi);
}

const Bounds& Mesh::cachedBounds() const {
    // boundsVersion_ starts at 0 and version at 1, so the first call on a new mesh measures. The
    // vertex count also catches vertices added or removed without a version bump; moving existing
    // vertices in place shows only through version.
    if (boundsVersion_ != version || boundsVertexCount_ != positions.size()) {
        boundsCache_ = bounds();
        boundsVersion_ = version;
        boundsVertexCount_ = positions.size();
    }
    return boundsCache_;
}

MeshPtr Mesh::box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "box";
    Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            Vector3 normal;
            normal[axis] = side;
            // The two other axes span the face.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 corners[4];
            // The signs walk round the face's edge, the order addQuad needs; a crossing order
            // would fold the quad. Six faces of four corners make 24 vertices and 36 indices.
            const float su[4] = {-1.f, 1.f, 1.f, -1.f}, sv[4] = {-1.f, -1.f, 1.f, 1.f};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = side * h[axis];
                corners[i][u] = su[i] * h[u];
                corners[i][v] = sv[i] * h[v];
            }
            addQuad(*mesh, corners, normal);
        }
    return mesh;
}

MeshPtr Mesh::sphere(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "sphere";
    // Fewer than 3 sectors or 2 rings would enclose no volume, so smaller requests are raised.
    // Asking for 8 gives 8 sectors and 4 rings, hence 5 rows of 9 vertices.
    int sectors = std::max(3, segments);
    int rings = std::max(2, segments / 2);
    for (int ring = 0; ring <= rings; ++ring) {
        float theta = Mathf::PI * float(ring) / float(rings);
        // The loop includes the last sector, which repeats the first one's position with u = 1;
        // sharing the vertex would squeeze the whole texture backwards into the final strip.
        for (int sector = 0; sector <= sectors; ++sector) {
            float phi = 2.f * Mathf::PI * float(sector) / float(sectors);
            // On a unit sphere the position is also the normal, so one value serves for both. Ring
            // 0 is the top pole, where v is 1.
            Vector3 normal = onCircle(std::sin(theta), phi, std::cos(theta));
            addVertex(*mesh, normal * radius, normal, {float(sector) / float(sectors), 1.f - float(ring) / float(rings)});
        }
    }
    auto at = [&](int ring, int sector) { return uint32_t(ring * (sectors + 1) + sector); };
    for (int ring = 0; ring < rings; ++ring)
        for (int sector = 0; sector < sectors; ++sector) {
            uint32_t a = at(ring, sector), b = at(ring, sector + 1), c = at(ring + 1, sector + 1), d = at(ring + 1, sector);
            // The corners' summed normals point away from the centre near the middle of the patch,
            // which is enough for addTriangle to choose the side. At each pole two corners
            // coincide, so one of the patch's two triangles drops out.
            Vector3 outward = mesh->normals[a] + mesh->normals[b] + mesh->normals[c] + mesh->normals[d];
            addTriangle(*mesh, a, b, c, outward);
            addTriangle(*mesh, a, c, d, outward);
        }
    return mesh;
}

MeshPtr Mesh::cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cylinder";
    int sectors = std::max(3, segments);
    float h = height * 0.5f;
    for (int sector = 0; sector <= sectors; ++sector) {
        float angle = 2.f * Mathf::PI * float(sector) / float(sectors);
        Vector3 normal = onCircle(1.f, angle, 0.f);
        float u = float(sector) / float(sectors);
        // Vertices go in bottom and top pairs, so sector s starts at index 2 * s. The side loop
        // below relies on this: sector 0 joins 0, 1, 3 and 2 in order round the patch.
        addVertex(*mesh, onCircle(radius, angle, -h), normal, {u, 0.f});
        addVertex(*mesh, onCircle(radius, angle, h), normal, {u, 1.f});
    }
    for (int sector = 0; sector < sectors; ++sector) {
        uint32_t a = uint32_t(sector * 2), b = a + 1, c = a + 3, d = a + 2;
        Vector3 outward = mesh->normals[a] + mesh->normals[d];
        addTriangle(*mesh, a, b, c, outward);
        addTriangle(*mesh, a, c, d, outward);
    }
    // The caps repeat the rim with vertices of their own because their normals point along Y,
    // while the side's point outwards.
    for (float side : {-1.f, 1.f}) {
        Vector3 normal{0.f, side, 0.f};
        // The rim vertices follow directly after the centre, so sector s lies between centre + 1 +
        // s and centre + 2 + s.
        uint32_t centre = addVertex(*mesh, {0.f, side * h, 0.f}, normal, {0.5f, 0.5f});
        for (int sector = 0; sector <= sectors; ++sector) {
            float angle = 2.f * Mathf::PI * float(sector) / float(sectors);
            addVertex(*mesh, onCircle(radius, angle, side * h), normal,
                      {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (int sector = 0; sector < sectors; ++sector)
            addTriangle(*mesh, centre, centre + 1 + uint32_t(sector), centre + 2 + uint32_t(sector), normal);
    }
    return mesh;
}

MeshPtr Mesh::plane(float width, float depth, float maxCell) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "plane";
    // Rounding up keeps cells within maxCell: width 10 with maxCell 3 gives 4 columns of 2.5. An
    // infinite maxCell gives 0, raised to 1 for a single cell.
    const int columns = std::max(1, int(std::ceil(width / maxCell)));
    const int rows = std::max(1, int(std::ceil(depth / maxCell)));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv{float(column) / float(columns), float(row) / float(rows)};
            addVertex(*mesh, {(uv.x - 0.5f) * width, 0.f, (uv.y - 0.5f) * depth}, Vector3::up(), uv);
        }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Rows hold columns + 1 vertices, so adding that many moves one row on in Z.
            const auto corner = uint32_t(row * (columns + 1) + column), above = corner + uint32_t(columns + 1);
            addTriangle(*mesh, corner, corner + 1, above + 1, Vector3::up());
            addTriangle(*mesh, corner, above + 1, above, Vector3::up());
        }
    return mesh;
}

void Mesh::append(const Mesh& other, const Matrix4x4& transform) {
    // Taken before any vertex is added: other's index 0 must land on the first appended vertex.
    auto base = uint32_t(positions.size());
    Matrix4x4 inverse = transform.inverse();
    // Colours stay one per vertex once either side has them.
    bool withColors = !colors.empty() || !other.colors.empty();
    // Vertices already here are padded with white first, so the colours pushed below line up with
    // their positions.
    if (withColors) colors.resize(positions.size(), Color::white());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(transform.multiplyPoint3x4(other.positions[i]));
        normals.push_back(i < other.normals.size() ? transformNormal(inverse, other.normals[i]) : Vector3::up());
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{});
        if (withColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color::white());
    }
    // A mirroring transform turns the winding inside out; swap it back.
    bool mirrored = determinant3x3(transform) < 0.f;
    // Indices left over after the last full triple are ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
    ++version;
}

} // namespace engine
