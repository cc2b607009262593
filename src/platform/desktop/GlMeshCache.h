#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/MeshCopies.h"

#include <epoxy/gl.h>

namespace engine {

// Vertex arrays for the game's meshes, kept by MeshCopies: found by the mesh's
// serial, reloaded when its arrays change, freed after going unused a while.
class GlMeshCache {
public:
    // Vertex attribute slots the mesh shader reads.
    enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, VertexColor = 3 };

    struct Buffers {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;
        GLuint vertexCount = 0;

        // Binds the vertex array and draws its triangles.
        void draw() const;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    Buffers get(const Mesh& mesh);
    void endFrame();

private:
    struct GpuMesh {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLenum indexType = GL_UNSIGNED_INT;
    };

    static void upload(GpuMesh& gpu, const Mesh& mesh);
    static void release(GpuMesh& gpu);

    MeshCopies<GpuMesh> copies_{600};  // ten seconds at 60 frames
};

} // namespace engine
