#include "platform/core/HookList.h"

#include "platform/core/Behaviour.h"

namespace engine {

void HookList::add(Behaviour& behaviour) {
    behaviour.hookSlots_[size_t(hook_)] = entries_.size();
    entries_.push_back(&behaviour);
}

void HookList::remove(Behaviour& behaviour) {
    size_t& slot = behaviour.hookSlots_[size_t(hook_)];
    if (slot == Behaviour::noSlot) return;
    entries_[slot] = nullptr;
    slot = Behaviour::noSlot;
    hasGaps_ = true;
}

void HookList::compact() {
    if (!hasGaps_) return;
    size_t out = 0;
    for (Behaviour* b : entries_)
        if (b) {
            b->hookSlots_[size_t(hook_)] = out;
            entries_[out++] = b;
        }
    entries_.resize(out);
    hasGaps_ = false;
}

} // namespace engine
