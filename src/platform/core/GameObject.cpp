/*
 * Builds scene objects, attaches their components and passes changes of the active state on to
 * components and children. A new component is owned by its object first, then registered with the
 * engine and woken, which may run its hooks at once. Activity is cached in activeInHierarchy_, and
 * refreshActiveInHierarchy carries a change down the tree through the engine's enable and disable
 * calls. The static lookups read that cached flag over the loaded scenes, the active one before
 * the persistent one.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneChanges.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string objectName, Scene& owner) : name(std::move(objectName)), scene_(&owner) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Components are removed from the back by hand because a vector's own destructor promises no such
// order.
GameObject::~GameObject() {
    // Later components may refer to earlier ones (a collider to its transform).
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::create(std::string name, Transform* parent) {
    Engine& engine = Engine::current();
    Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
    // The constructor is private, so std::make_unique could not call it.
    GameObject& object = scene.add(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    if (parent) object.transform().setParent(parent, false);
    return object;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before registration and waking, since wake asks the behaviour for its object and awake
    // may use it too.
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    SceneChanges::note();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) {
        behaviourHooks_ |= behaviour->overriddenHooks_;
        Engine& engine = Engine::current();
        // Must come before wake: during a construction this sets the mark that makes wake hold the
        // hooks back.
        engine.registerBehaviour(*behaviour);
        engine.wake(*behaviour);
    } else if (activeInHierarchy_) {
        // On an inactive object the component hears nothing now; refreshActiveInHierarchy tells it
        // on activation.
        added.onHierarchyActiveChanged(true);
    }
}

void GameObject::removeComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    components_.erase(it);
    // Rebuilt from the remaining behaviours rather than by clearing bits, as another one may
    // override the same hook.
    behaviourHooks_ = 0;
    for (const auto& c : components_)
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) behaviourHooks_ |= behaviour->overriddenHooks_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through the cached flag, so if it is unchanged the whole
    // subtree can be skipped. Switching on a child of an inactive parent ends here.
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, because wake reads it and would refuse a behaviour on an object
    // still shown as inactive.
    activeInHierarchy_ = now;
    SceneChanges::note();
    Engine& engine = Engine::current();
    // Index loop: hooks may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (now) {
                engine.wake(*b);
                // Needed for behaviours that had their awake earlier, which wake passes over.
                // After a first wake this call finds enableNotified_ set and does nothing.
                if (b->enabled_) engine.notifyEnabled(*b);
            } else {
                engine.notifyDisabled(*b);
                engine.stopSequences(*b, nullptr);
            }
        } else {
            c->onHierarchyActiveChanged(now);
        }
    }
    for (size_t i = 0; i < transform_->children().size(); ++i)
        transform_->children()[i]->gameObject().refreshActiveInHierarchy();
}

namespace {

// The callback returns false to stop the search. It must not add or remove scene objects, as the
// lists are walked directly.
template <class Match>
void forEachActiveObject(Match match) {
    for (Scene* scene : Engine::current().loadedScenes())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyPending())
                if (!match(*object)) return;
}

} // namespace

GameObject* GameObject::findWithTag(std::string_view wanted) {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& object) {
        if (object.tag != wanted) return true;
        found = &object;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view wanted) {
    std::vector<GameObject*> found;
    forEachActiveObject([&](GameObject& object) {
        if (object.tag == wanted) found.push_back(&object);
        return true;
    });
    return found;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    forEachActiveObject([&](GameObject& object) {
        // A path must match in full from the root: "A/B" does not find an object at "Root/A/B".
        // Among equal names the first one met wins.
        if (isPath ? object.path() != nameOrPath : object.name != nameOrPath) return true;
        found = &object;
        return false;
    });
    return found;
}

std::string GameObject::path() const {
    std::string result = name;
    // Names are put in front while climbing: "C" becomes "B/C", then "A/B/C".
    for (Transform* t = transform_->parent(); t; t = t->parent()) result = t->gameObject().name + "/" + result;
    return result;
}

} // namespace engine
