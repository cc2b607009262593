#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Fades every graphic of its object and the objects below it together.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.f;
    // Set, the groups above this one leave its alpha alone.
    bool ignoreParentGroups = false;
};

} // namespace engine
