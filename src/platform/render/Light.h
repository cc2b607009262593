#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Color.h"

namespace engine {

enum class LightType { Directional, Point };

// A light at its object's transform; a directional light shines along the object's forward axis.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.f;
    float range = 10.f;  // point lights only
};

} // namespace engine
