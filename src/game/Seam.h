#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <utility>

// How a lower layer calls a higher one without knowing it: the higher layer's object
// connects itself under an interface the lower layer knows. Once that object is gone
// (destroyed, its scene unloaded) a call does nothing, as with a missing singleton.
template <class Interface>
class Seam {
public:
    template <class Implementation>
    static void connect(Implementation& object) {
        owner_ = engine::Ref<engine::Object>(object);
        target_ = &object;
    }

    template <class... Params, class... Args>
    static void call(void (Interface::*operation)(Params...), Args&&... args) {
        if (owner_) (target_->*operation)(std::forward<Args>(args)...);
    }

    // The connected object, or null once it is gone.
    static Interface* target() { return owner_ ? target_ : nullptr; }

private:
    static inline engine::Static<engine::Ref<engine::Object>> owner_;
    static inline Interface* target_ = nullptr;
};
