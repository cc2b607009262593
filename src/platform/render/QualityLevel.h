#pragma once

#include <string>

namespace engine {

// What one graphics quality level turns on.
struct QualityLevel {
    std::string name;
    bool shadows = true;
    int antiAliasing = 0;       // multisample count, 0 = off
    float particleShare = 1.f;  // share of each effect's particles that are drawn
};

} // namespace engine
