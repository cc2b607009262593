#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

// The on-screen flight controls step back while the player flies with the keyboard or a
// controller: small and faint where they stand. The mouse brings them back to full size.
// Nothing of it is stored.
class TouchControlsDimmer : public engine::Behaviour {
public:
    // Each with a RectTransform and a CanvasGroup.
    std::vector<engine::Ref<engine::GameObject>> controls;
    float compactScale = 0.6f;
    float compactAlpha = 0.3f;

    void update() override;
};
