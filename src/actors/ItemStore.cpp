#include "actors/ItemStore.h"

namespace {
// Wiring, not state: it stays across scene loads and test resets.
ItemStore* (*&locator())() {
    static ItemStore* (*registered)() = nullptr;
    return registered;
}
} // namespace

ItemStore* ItemStore::live() { return locator() ? locator()() : nullptr; }

void ItemStore::locateWith(ItemStore* (*find)()) { locator() = find; }
