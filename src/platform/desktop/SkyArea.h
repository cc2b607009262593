#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/render/RenderFrame.h"

#include <vector>

namespace engine {

// The part of a camera's screen where its sky can show: all of it, less the rows below
// the lowest horizon that the marked ground leaves within the draw distance. A software
// rasteriser pays a depth test for every pixel the sky covers, shown or not.
class SkyArea {
public:
    // A convex polygon in normalised device coordinates, counter-clockwise; empty when
    // the ground hides the whole view.
    static std::vector<Vector2> of(const CameraView& camera, const GroundExtent& ground, float drawDistance);

private:
    // How far the ground certainly reaches along any ray from the eye; 0 when it may not.
    static float groundReach(const CameraView& camera, const GroundExtent& ground, float drawDistance);
    // The screen's part where the affine `above` is not negative (given at the four corners).
    static std::vector<Vector2> clipped(const std::vector<Vector2>& screen, const std::vector<float>& above);
};

} // namespace engine
