/*
 * Streams a list of 2D points into one vertex buffer and draws them at once, through a vertex
 * array set up in the constructor.
 */
#include "platform/desktop/GlScreenPoints.h"

namespace engine {

GlScreenPoints::GlScreenPoints() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    // The vertex array remembers buffer_ as the source of attribute 0, so draw() need not describe
    // the layout again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
    glBindVertexArray(0);
}

GlScreenPoints::~GlScreenPoints() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlScreenPoints::draw(GLenum mode, const std::vector<Vector2>& points) {
    if (points.empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // New storage for each draw lets the driver keep the old points for draws still waiting,
    // without a stall.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(Vector2)), points.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, GLsizei(points.size()));
    glBindVertexArray(0);
}

} // namespace engine
