#pragma once

#include "platform/core/BehaviourHook.h"

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that override one frame hook, in the order they were added, so a pass
// visits only those. A removal leaves a gap until the next compaction, so a pass that is
// running keeps its place: a behaviour that never takes part.
class HookList {
public:
    explicit HookList(BehaviourHook hook) : hook_(hook) {}

    void add(Behaviour& behaviour);
    void remove(Behaviour& behaviour);
    void compact();

    size_t size() const { return entries_.size(); }
    // The gap where a behaviour was removed.
    Behaviour& operator[](size_t i) const { return *entries_[i]; }

private:
    static Behaviour& gap();

    BehaviourHook hook_;
    std::vector<Behaviour*> entries_;
    bool hasGaps_ = false;
};

} // namespace engine
