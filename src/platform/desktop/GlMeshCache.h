#pragma once

#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

// Vertex arrays for the game's meshes. Frames hand meshes by address, so an
// entry also remembers the mesh's version and sizes to tell a changed or
// reborn mesh from the one it copied; unused entries are freed after a while.
class GlMeshCache {
public:
    // Vertex attribute slots the mesh shader reads.
    enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, VertexColor = 3 };

    struct Buffers {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    Buffers get(const Mesh& mesh);
    void endFrame();

private:
    struct Entry {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        uint64_t version = 0;
        size_t vertexCount = 0, indexCount = 0;
        uint64_t lastUsed = 0;
    };

    static void upload(Entry& entry, const Mesh& mesh);
    static void release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace engine
