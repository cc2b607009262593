#pragma once

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Triangle geometry made in code. Triangles wind clockwise seen from their
// front (the left-handed convention), so a backend culls counter-clockwise faces.
// Whoever edits the arrays bumps `version` so a GPU copy knows to reload; a GPU
// copy is found by `serial()`, which no two meshes share (copies included).
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;   // one per position
    std::vector<Vector2> uvs;       // one per position
    std::vector<Color> colors;      // empty, or one per position
    std::vector<uint32_t> indices;  // three per triangle
    uint64_t version = 1;

    Bounds bounds() const;
    // bounds() worked out once per version, for callers that ask every frame.
    const Bounds& cachedBounds() const;
    size_t triangleCount() const { return indices.size() / 3; }
    uint64_t serial() const { return serial_.value(); }

    // Centred on the origin.
    static MeshPtr box(Vector3 size);
    static MeshPtr sphere(float radius, int segments);
    // Upright along Y, centred on the origin, with capped ends.
    static MeshPtr cylinder(float radius, float height, int segments);
    // Flat on the XZ plane facing up, centred on the origin, cut into cells no larger
    // than maxCell on either side: light is worked out per vertex, so a large surface
    // needs vertices across it to carry a highlight.
    static MeshPtr plane(float width, float depth, float maxCell = std::numeric_limits<float>::infinity());

    // Adds other's triangles placed by transform, to build one mesh from parts.
    void append(const Mesh& other, const Matrix4x4& transform);

private:
    // Fresh for every mesh made, copied into or assigned over: a mesh born at a
    // freed address, or given new arrays wholesale, is a new mesh to every cache.
    class Serial {
    public:
        Serial() : value_(next()) {}
        Serial(const Serial&) : Serial() {}
        Serial& operator=(const Serial&) {
            value_ = next();
            return *this;
        }
        uint64_t value() const { return value_; }

    private:
        static uint64_t next();
        uint64_t value_;
    };

    Serial serial_;
    mutable Bounds boundsCache_;
    mutable uint64_t boundsVersion_ = 0;
    mutable size_t boundsVertexCount_ = 0;
};

} // namespace engine
