#pragma once

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Rigidbody;

// Behaviour and Rigidbody lookups for contact callbacks, which ask for every touching pair
// each step. What a component is depends only on its type, so the answer is kept per type:
// dynamic_cast compares type names for each base it passes.
class ComponentKind {
public:
    static Behaviour* asBehaviour(Component& component);
    static Rigidbody* asRigidbody(Component& component);
    // The first live Rigidbody on the object or its parents, as getComponentInParent finds it.
    static Rigidbody* rigidbodyInParent(const GameObject& object);
};

} // namespace engine
