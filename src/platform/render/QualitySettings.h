#pragma once

#include "platform/render/QualityLevel.h"

#include <string>
#include <vector>

namespace engine {

// The graphics quality level: 0 "Low", 1 "Medium", 2 "High" (the levels the settings
// screens offer). Out-of-range requests are clamped.
class QualitySettings {
public:
    static int getQualityLevel();
    static void setQualityLevel(int level);
    static std::vector<std::string> names();
    static const QualityLevel& current();
    static int levelCount();
};

} // namespace engine
