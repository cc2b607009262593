#pragma once

#include "platform/combat/Missile.h"

// The remote-control bomb: planted where it is set down, it waits for its owner's signal.
class RemoteBomb : public engine::Missile {
public:
    bool homing() const override { return false; }
    void trigger();
    // The bomb this soldier planted and has not set off yet, or none.
    static RemoteBomb* plantedBy(const engine::GameObject& soldier);
};
