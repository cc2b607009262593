#pragma once

#include "platform/desktop/GlShader.h"

#include <array>
#include <memory>

namespace engine {

// The mesh program in each combination of the features a draw may use. Every
// combination is its own program because a software rasteriser runs both sides
// of a branch on a uniform: a feature a draw does not use must not be compiled in.
class GlMeshShaders {
public:
    struct Features {
        bool textured = false;
        bool unlit = false;
        bool shadows = false;
        bool pointLights = false;

        int index() const { return int(textured) | int(unlit) << 1 | int(shadows) << 2 | int(pointLights) << 3; }
    };
    static constexpr int combinations = 16;

    // Compiled on first use.
    GlShader& get(Features features);

private:
    std::array<std::unique_ptr<GlShader>, combinations> programs_;
};

} // namespace engine
