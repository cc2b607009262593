#pragma once

namespace engine {

struct RenderFrame;

// Turns a built frame into pixels (OpenGL) or into nothing (headless).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void drawFrame(const RenderFrame& frame) = 0;
};

} // namespace engine
