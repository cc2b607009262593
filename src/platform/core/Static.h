#pragma once

#include "platform/core/Statics.h"

#include <type_traits>

namespace engine {

// A process-wide static that returns to its start value whenever the statics are reset
// (every test begins that way), so no class writes that reset by hand. It reads and
// writes like the value it holds: a Static<Ref<T>> is a Ref<T>, a Static<int> an int.
template <class T, bool = std::is_class_v<T>>
class Static;

template <class T>
class Static<T, true> : public T {
public:
    Static(T initial = T()) : T(initial) {
        Statics::onReset([this, initial] { static_cast<T&>(*this) = initial; });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    using T::operator=;
};

template <class T>
class Static<T, false> {
public:
    Static(T initial = T()) : value_(initial) {
        Statics::onReset([this, initial] { value_ = initial; });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    Static& operator=(T value) {
        value_ = value;
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    T value_;
};

} // namespace engine
