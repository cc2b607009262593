/*
 * A coroutine that redraws the label each frame from the elapsed time.
 */
#include "mission/CountUp.h"

#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
void show(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}
} // namespace

Sequence countUp(Ref<Text> label, int target) {
    for (float elapsed = 0.f; elapsed < 1.f;) {
        show(label, static_cast<int>(std::floor(Mathf::lerp(0.f, static_cast<float>(target), elapsed))));
        elapsed += Time::deltaTime();
        co_await endOfFrame();
    }
    // The loop ends without drawing the full value: with target 100, a last pass at 0.75 shows 75.
    show(label, target);
}
