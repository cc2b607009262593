#pragma once

#include "platform/core/Ref.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A callable that runs target's method with the bound arguments (then the event's,
// when the method takes them) and does nothing once the target is gone, so a
// control never reaches into a destroyed component.
template <class T, class Method, class... Bound>
auto listener(const Ref<T>& target, Method method, Bound... bound) {
    return [target, method, bound...](auto&&... eventArgs) {
        T* alive = target.get();
        if (!alive) return;
        if constexpr (std::is_invocable_v<Method, T*, const Bound&..., decltype(eventArgs)...>)
            std::invoke(method, alive, bound..., std::forward<decltype(eventArgs)>(eventArgs)...);
        else
            std::invoke(method, alive, bound...);
    };
}

template <class T, class Method, class... Bound>
    requires std::derived_from<T, Object>
auto listener(T& target, Method method, Bound... bound) {
    return listener(Ref<T>(target), method, std::move(bound)...);
}

// A list of callbacks a control fires; scene builders wire them with addListener.
template <class... A>
class UiEvent {
public:
    void addListener(std::function<void(A...)> callback) { listeners_.push_back(std::move(callback)); }
    // Calls target's method while target lives: addListener(hangar, &vehicleLockManager::back).
    template <class Target, class Method, class... Bound>
    void addListener(Target& target, Method method, Bound... bound) {
        addListener(listener(target, method, std::move(bound)...));
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(A... args) {
        // A listener may add listeners or tear the control down; call a snapshot.
        auto snapshot = listeners_;
        for (auto& callback : snapshot) callback(args...);
    }

private:
    std::vector<std::function<void(A...)>> listeners_;
};

} // namespace engine
