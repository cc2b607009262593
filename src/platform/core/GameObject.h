#pragma once

#include "platform/core/BehaviourHook.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

// A scene object: a name, a tag, an active flag and its components, the first
// of which is always its Transform.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an object in the active scene, or under parent (and in its scene).
    static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    bool compareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every hook that some behaviour on this object overrides: contact callbacks pass by
    // objects where none listens.
    HookSet behaviourHooks() const { return behaviourHooks_; }

    // Calls method on every component of this object that implements Receiver,
    // in component order. Inactive objects receive nothing.
    template <class Receiver, class... Params, class... Args>
    void sendMessage(void (Receiver::*method)(Params...), Args&&... args);

    // Active objects only, in every loaded scene.
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // An active object by name, or by a path of names from a scene root joined by "/".
    static GameObject* find(std::string_view nameOrPath);
    // The names from the scene root down to this object, joined by "/".
    std::string path() const;

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    GameObject(std::string objectName, Scene& owner);

    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void removeComponent(Component* component);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    HookSet behaviourHooks_ = 0;
    size_t sceneIndex_ = 0;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) added.overriddenHooks_ = T::template overriddenHooks<T>();
    attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyPending()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending()) found.push_back(match);
    return found;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending()) {
            out.push_back(match);
            if (firstOnly) return;
        }
    for (Transform* child : transform_->children()) {
        child->gameObject().collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}

template <class Receiver, class... Params, class... Args>
void GameObject::sendMessage(void (Receiver::*method)(Params...), Args&&... args) {
    if (!activeInHierarchy_) return;
    // A receiver may add components; walk the ones there when the message was sent.
    std::vector<Receiver*> receivers;
    for (const auto& c : components_)
        if (auto* r = dynamic_cast<Receiver*>(c.get()); r && !c->destroyPending()) receivers.push_back(r);
    for (Receiver* r : receivers) (r->*method)(args...);
}

template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }

} // namespace engine
