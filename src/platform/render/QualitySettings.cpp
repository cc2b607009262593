/*
 * Holds the current quality level as an index into a fixed table.
 */
#include "platform/render/QualitySettings.h"

#include "platform/core/Statics.h"
#include "platform/core/math/Mathf.h"

namespace engine {

namespace {
const std::vector<QualityLevel>& levels() {
    static const std::vector<QualityLevel> all{
        {"Low", false, 0, 0.25f},
        {"Medium", true, 2, 0.6f},
        {"High", true, 4, 1.f},
    };
    return all;
}

// The best level until the stored setting is applied at start.
constexpr int defaultLevel = 2;
int level = defaultLevel;
// Initialising this constant registers the reset; its value is not read.
[[maybe_unused]] const bool registered = Statics::onReset([] { level = defaultLevel; });
} // namespace

int QualitySettings::getQualityLevel() { return level; }

// Clamping here keeps the index valid for current(): with three levels, 7 becomes 2 and -1 becomes
// 0.
void QualitySettings::setQualityLevel(int requested) { level = Mathf::clamp(requested, 0, levelCount() - 1); }

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& q : levels()) out.push_back(q.name);
    return out;
}

const QualityLevel& QualitySettings::current() { return levels()[size_t(level)]; }

int QualitySettings::levelCount() { return int(levels().size()); }

} // namespace engine
