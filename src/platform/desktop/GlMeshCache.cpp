/*
 * Keeps copies of meshes in GL buffers and hands out what is needed to draw them. get() looks the
 * mesh up in copies_ and uploads it when the copy is stale; the returned Buffers then draws with a
 * single vertex array bind. Buffers holds only names and counts and owns nothing, so it is usable
 * only while the cached copy lives. All of this needs a current GL context, the destructor
 * included.
 */
#include "platform/desktop/GlMeshCache.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace {
// The layout of one vertex in the buffer; attribute() takes its stride from this struct, and
// upload() its offsets.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Positions set the vertex count. Where another list is shorter, the missing entries become an
// upward normal, zero texture coordinates or white.
std::vector<Vertex> interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector3 p = mesh.positions[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3{0.f, 1.f, 0.f};
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    return vertices;
}

// Sixteen-bit indices where they reach every vertex: with the vertex range given too,
// llvmpipe shades each vertex of a mesh once, in one run, instead of through a small
// cache keyed by index that misses and shades vertices again.
bool shortIndices(const Mesh& mesh) { return mesh.positions.size() <= 65536; }

// Fills the bound element buffer; returns the indices' type, which the draws name.
template <class Index>
GLenum uploadIndices(const std::vector<Index>& indices, GLenum type) {
    // GL copies the data during this call, so a temporary index list may go away afterwards.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(Index)), indices.data(), GL_STATIC_DRAW);
    return type;
}

void attribute(GLuint slot, GLint size, size_t offset) {
    glEnableVertexAttribArray(slot);
    // The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER, which must be the vertex
    // buffer at this moment.
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}
} // namespace

GlMeshCache::~GlMeshCache() { copies_.clear(release); }

GlMeshCache::Buffers GlMeshCache::get(const Mesh& mesh) {
    auto [gpu, stale] = copies_.use(mesh);
    if (stale) upload(gpu, mesh);
    return {gpu.vertexArray, GLsizei(mesh.indices.size()), gpu.indexType, GLuint(mesh.positions.size())};
}

void GlMeshCache::Buffers::draw() const {
    glBindVertexArray(vertexArray);
    // The range's end is inclusive, so 4 vertices give 0 to 3. The null pointer means the start of
    // the bound index buffer.
    glDrawRangeElements(GL_TRIANGLES, 0, vertexCount - 1, indexCount, indexType, nullptr);
}

void GlMeshCache::upload(GpuMesh& gpu, const Mesh& mesh) {
    // A stale mesh that was uploaded before keeps its names and only has its contents replaced.
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    std::vector<Vertex> vertices = interleave(mesh);
    // Bound before the index buffer because the vertex array records that binding, which is why
    // draw() binds nothing else.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    // With 65536 vertices the highest index is 65535, which still fits sixteen bits; one more
    // vertex switches to 32.
    gpu.indexType = shortIndices(mesh)
                        ? uploadIndices(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()), GL_UNSIGNED_SHORT)
                        : uploadIndices(mesh.indices, GL_UNSIGNED_INT);
    attribute(Position, 3, offsetof(Vertex, position));
    attribute(Normal, 3, offsetof(Vertex, normal));
    attribute(Uv, 2, offsetof(Vertex, uv));
    attribute(VertexColor, 4, offsetof(Vertex, color));
    // Unbinding keeps later index buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
}

// Leaves the old names in gpu, so an entry released here must not go through upload() again.
void GlMeshCache::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

void GlMeshCache::endFrame() { copies_.endFrame(release); }

} // namespace engine
