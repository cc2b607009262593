/*
 * Places the prize labels on a circle by the disc's z angle, moving them without turning them.
 * Neighbours sit 30 degrees apart: at a disc angle of 60, label 1 gets 90 + 60 - 60 = 90 degrees,
 * the top.
 */
#include "progression/WheelLabels.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

using namespace engine;

void WheelLabels::lateUpdate() {
    if (!disc) return;
    const float discAngle = disc->transform().eulerAngles().z;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]) continue;
        // The pointer is at the top (90 degrees on screen).
        const float degrees = 90.f + discAngle - 30.f * float(i + 1);
        const float radians = degrees * Mathf::Deg2Rad;
        labels[i]->anchoredPosition = {radius * std::cos(radians), radius * std::sin(radians)};
    }
}
