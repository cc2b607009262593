#include "platform/desktop/GlMeshCache.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr uint64_t keepFrames = 600;

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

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

void attribute(GLuint slot, GLint size, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}
} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_) release(entry);
}

GlMeshCache::Buffers GlMeshCache::get(const Mesh& mesh) {
    Entry& entry = entries_[&mesh];
    if (entry.version != mesh.version || entry.vertexCount != mesh.positions.size() ||
        entry.indexCount != mesh.indices.size())
        upload(entry, mesh);
    entry.lastUsed = frame_;
    return {entry.vertexArray, GLsizei(entry.indexCount)};
}

void GlMeshCache::upload(Entry& entry, const Mesh& mesh) {
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertices);
        glGenBuffers(1, &entry.indices);
    }
    std::vector<Vertex> vertices = interleave(mesh);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    attribute(Position, 3, offsetof(Vertex, position));
    attribute(Normal, 3, offsetof(Vertex, normal));
    attribute(Uv, 2, offsetof(Vertex, uv));
    attribute(VertexColor, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
    entry.version = mesh.version;
    entry.vertexCount = mesh.positions.size();
    entry.indexCount = mesh.indices.size();
}

void GlMeshCache::release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
}

void GlMeshCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
