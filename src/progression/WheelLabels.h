#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

#include <vector>

// The UI draws no rotated rects, so the prize labels ride round the disc's centre
// as its z angle turns; label i sits under the pointer when the disc rests at (i + 1) * 30.
class WheelLabels : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> disc;
    std::vector<engine::Ref<engine::RectTransform>> labels;
    float radius = 150.f;

    void lateUpdate() override;
};
