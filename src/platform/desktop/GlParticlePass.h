#pragma once

#include "platform/desktop/GlShader.h"
#include "platform/render/RenderFrame.h"

#include <vector>

namespace engine {

class GlTextureCache;
struct GlSceneLighting;

// A camera's particles as camera-facing squares, blended over the scene from
// far to near; a particle without a material is a soft round dot.
class GlParticlePass {
public:
    explicit GlParticlePass(GlTextureCache& textures);
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    void draw(const CameraView& camera, const GlSceneLighting& lighting);

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    struct Batch {
        const Material* material;
        GLint first;
        GLsizei count;
    };

    void build(const CameraView& camera);
    void drawBatches();

    GlTextureCache& textures_;
    GlShader shader_;
    GLuint vertexArray_ = 0, buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
