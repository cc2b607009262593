#pragma once

#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Anything attached to a GameObject. The object owns it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // Shorthands for the same calls on the owning object (defined in GameObject.h).
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

protected:
    // Called when the owning object's activeInHierarchy changes (physics and rendering use it).
    virtual void onHierarchyActiveChanged(bool /*active*/) {}
    // Called just before the engine destroys this component (not when its scene unloads).
    virtual void onDestroying() {}

private:
    friend class Engine;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

} // namespace engine
