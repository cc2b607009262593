#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

namespace engine {

// Identity of a member function, so named calls can be cancelled by the method they call.
struct MethodKey {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 16> bytes{};

    template <class T>
    static MethodKey of(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(bytes));
        MethodKey key;
        key.type = &typeid(T);
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return *a.type == *b.type && a.bytes == b.bytes;
    }
};

} // namespace engine
