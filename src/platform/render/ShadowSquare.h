#pragma once

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector3.h"

namespace engine {

struct CameraView;
struct DrawItem;

// The square the sun's shadow map covers, ahead of a camera where its shadows are
// seen, and the sun's view over it.
class ShadowSquare {
public:
    static constexpr float reach = 70.f;  // half the side of the square, metres

    ShadowSquare() = default;
    // sunDirection: where the sunlight goes, of unit length.
    ShadowSquare(const CameraView& camera, Vector3 sunDirection);

    // World to the sun's clip space over the square.
    const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    // Whether the item reaches into the square as the sun sees it: what lies wholly
    // beside it, or above or below the sun's box over it (a cloud deck), neither casts
    // into the map nor finds a shadow in it.
    bool reaches(const DrawItem& item) const;
    // Where the item lies on the map as the sun sees it, in shares of the square's side
    // from its corner at the sun's left and bottom (0..1 on the square, beyond it outside).
    Rect footprint(const DrawItem& item) const;

private:
    Matrix4x4 lightView_;  // world to the sun's view, centred on the square
    Matrix4x4 lightViewProjection_;
    Bounds box_;  // round the sun's view box, along the world's axes
};

} // namespace engine
