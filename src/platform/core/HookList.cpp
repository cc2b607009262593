/*
 * Each behaviour stores its own index in the list, so a removal swaps one entry for a shared
 * placeholder without searching or shifting. Compaction later closes the holes and rewrites the
 * stored indexes.
 */
#include "platform/core/HookList.h"

#include "platform/core/Behaviour.h"

namespace engine {

Behaviour& HookList::gap() {
    static Behaviour none;
    return none;
}

void HookList::add(Behaviour& behaviour) {
    behaviour.hookSlots_[size_t(hook_)] = uint32_t(entries_.size());
    entries_.push_back(&behaviour);
}

void HookList::remove(Behaviour& behaviour) {
    uint32_t& slot = behaviour.hookSlots_[size_t(hook_)];
    // A second removal changes nothing.
    if (slot == Behaviour::noSlot) return;
    entries_[slot] = &gap();
    slot = Behaviour::noSlot;
    hasGaps_ = true;
}

void HookList::compact() {
    if (!hasGaps_) return;
    size_t out = 0;
    for (Behaviour* b : entries_)
        if (b != &gap()) {
            // With entries A, gap, C, the slot of C goes from 2 to 1.
            b->hookSlots_[size_t(hook_)] = uint32_t(out);
            entries_[out++] = b;
        }
    entries_.resize(out);
    hasGaps_ = false;
}

} // namespace engine
