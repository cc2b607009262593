/*
 * Tells Behaviours and Rigidbodies from other components, running dynamic_cast just when a type is
 * first met. asBehaviour and asRigidbody both go through kindOf, which keeps the outcome in the
 * shared kinds list, and rigidbodyInParent climbs the parents with asRigidbody.
 */
#include "platform/physics/ComponentKind.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

#include <typeinfo>
#include <vector>

namespace engine {

namespace {

struct Kind {
    const std::type_info* type;
    bool behaviour;
    bool rigidbody;
};

// Few component types exist, so a short list beats hashing type names.
std::vector<Kind> kinds;
[[maybe_unused]] const bool registered = Statics::onReset([] { kinds.clear(); });

Kind kindOf(Component& component) {
    // Compared by address: a type with two type_info objects would merely get two entries with the
    // same answer.
    const std::type_info* type = &typeid(component);
    for (const Kind& kind : kinds)
        if (kind.type == type) return kind;
    Kind kind{type, dynamic_cast<Behaviour*>(&component) != nullptr, dynamic_cast<Rigidbody*>(&component) != nullptr};
    kinds.push_back(kind);
    return kind;
}

} // namespace

Behaviour* ComponentKind::asBehaviour(Component& component) {
    return kindOf(component).behaviour ? static_cast<Behaviour*>(&component) : nullptr;
}

Rigidbody* ComponentKind::asRigidbody(Component& component) {
    return kindOf(component).rigidbody ? static_cast<Rigidbody*>(&component) : nullptr;
}

Rigidbody* ComponentKind::rigidbodyInParent(const GameObject& object) {
    // Starts at the object itself, so its own body wins over a parent's; one awaiting destruction
    // is passed over.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (Rigidbody* body = asRigidbody(*c); body && !c->destroyPending()) return body;
    return nullptr;
}

} // namespace engine
