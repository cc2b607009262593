#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

// A mission's first task waits for the area to be cleared: its objects appear once no
// enemy is left on the counter.
class ClearedReveal : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> reveal;

protected:
    void update() override;
};
