#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"

namespace engine {

class Camera;

// The root of a UI tree. Its graphics are drawn and hit-tested while it is
// active and enabled; a higher sortingOrder draws on top.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    Vector2 referenceResolution{1280.f, 720.f};
    // Reference pixels kept free at the top and at the bottom of the screen for a banner.
    static constexpr float bannerStrip = 60.f;

    // The reference fitted whole into the screen: the smaller of the width and height ratios.
    float scaleFactor() const;
    // A canvas under another canvas only sorts its own graphics; the root sets the scale.
    Canvas* rootCanvas();
    bool isRootCanvas() const;

    // A canvas on screen means controls the pointer must reach.
    void awake() override;
};

} // namespace engine
