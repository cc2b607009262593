#pragma once

#include <cstddef>
#include <vector>

// Scene lists are indexed by numbers that come from statics, the store and scene
// fields; an index outside the list finds nothing instead of reading past its end.
template <class T>
const T* entryAt(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

template <class T>
T* entryAt(std::vector<T>& list, int index) {
    return const_cast<T*>(entryAt(static_cast<const std::vector<T>&>(list), index));
}
