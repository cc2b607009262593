#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Collider;
struct Collision;
class Gui;

using SequenceId = uint64_t;

// A scripted component. The engine calls its hooks at fixed points of the
// frame; inactive objects and disabled behaviours get no frame hooks.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Named calls on the game clock. They outlive disabling, not destruction.
    template <class T> void invoke(void (T::*method)(), float delay) {
        scheduleInvoke(MethodKey::of(method), boundCall(method), delay, -1.f);
    }
    template <class T> void invokeRepeating(void (T::*method)(), float first, float rate) {
        scheduleInvoke(MethodKey::of(method), boundCall(method), first, rate);
    }
    template <class T> void cancelInvoke(void (T::*method)()) {
        MethodKey key = MethodKey::of(method);
        cancelInvokes(&key);
    }
    void cancelInvoke() { cancelInvokes(nullptr); }
    template <class T> bool isInvoking(void (T::*method)()) const {
        MethodKey key = MethodKey::of(method);
        return hasInvokes(&key);
    }
    bool isInvoking() const { return hasInvokes(nullptr); }

    // Runs the sequence at once up to its first wait. It stops when this
    // behaviour is destroyed or its object deactivated.
    SequenceId startCoroutine(Sequence sequence);
    void stopCoroutine(SequenceId id);
    void stopAllCoroutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onGui(Gui&) {}

private:
    friend class Engine;
    friend class GameObject;

    template <class T> std::function<void()> boundCall(void (T::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        T* self = static_cast<T*>(this);
        return [self, method] { (self->*method)(); };
    }
    void scheduleInvoke(MethodKey key, std::function<void()> call, float delay, float rate);
    void cancelInvokes(const MethodKey* key);
    bool hasInvokes(const MethodKey* key) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;   // onEnable ran and onDisable has not
    bool constructing_ = false;     // hooks wait until the builder is done
    size_t registryIndex_ = 0;
};

} // namespace engine
