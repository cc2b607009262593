#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Ends the program with a line naming the type: a dereferenced Ref whose object is
// gone would otherwise read freed memory or null far from the cause.
[[noreturn]] void failMissingRef(const std::type_info& type);

// Weak handle to an engine object: reads as null once the object is destroyed
// or its scene unloaded, so nothing dangles across frames. Checked builds
// (debug and sanitizer) stop at once when -> or * meets a missing object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return handle_ && handle_->object ? static_cast<T*>(handle_->object) : nullptr; }
    T* operator->() const { return alive(); }
    T& operator*() const { return *alive(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* alive() const {
#ifdef FLIGHTGAME_CHECKED_REFS
        if (T* object = get()) return object;
        failMissingRef(typeid(T));
#else
        return get();
#endif
    }

    std::shared_ptr<ObjectHandle> handle_;
};

} // namespace engine
