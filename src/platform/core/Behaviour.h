#pragma once

#include "platform/core/Component.h"
#include "platform/core/BehaviourHook.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

#include <array>
#include <cstddef>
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
    Behaviour() { hookSlots_.fill(noSlot); }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether this behaviour's type has its own hook (the engine skips the empty defaults).
    bool overrides(BehaviourHook hook) const { return (overriddenHooks_ & bitOf(hook)) != 0; }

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
    friend class HookList;

    static constexpr uint32_t noSlot = uint32_t(-1);
    // The hooks T overrides: the engine's passes and contact callbacks visit only those.
    template <class T> static constexpr HookSet overriddenHooks();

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
    bool inFramePasses_ = false;    // started and enabled: the one flag each pass reads
    bool constructing_ = false;     // hooks wait until the builder is done
    HookSet overriddenHooks_ = allHooks;  // narrowed to the type's own when added
    std::array<uint32_t, frameHookCount> hookSlots_;  // place in each hook's list, or noSlot
};

// Naming a hook through T gives a pointer to Behaviour's member only while T keeps the
// empty default; a hook T declares itself, even a private one, counts as its own.
template <class MemberPointer> inline constexpr bool isBehaviourHook = false;
template <class... Params> inline constexpr bool isBehaviourHook<void (Behaviour::*)(Params...)> = true;

template <class T> constexpr HookSet Behaviour::overriddenHooks() {
    HookSet hooks = 0;
    auto own = [&hooks](bool inherited, BehaviourHook hook) {
        if (!inherited) hooks |= bitOf(hook);
    };
    own(requires { requires isBehaviourHook<decltype(&T::fixedUpdate)>; }, BehaviourHook::FixedUpdate);
    own(requires { requires isBehaviourHook<decltype(&T::update)>; }, BehaviourHook::Update);
    own(requires { requires isBehaviourHook<decltype(&T::lateUpdate)>; }, BehaviourHook::LateUpdate);
    own(requires { requires isBehaviourHook<decltype(&T::onGui)>; }, BehaviourHook::OnGui);
    own(requires { requires isBehaviourHook<decltype(&T::onTriggerEnter)>; }, BehaviourHook::OnTriggerEnter);
    own(requires { requires isBehaviourHook<decltype(&T::onTriggerStay)>; }, BehaviourHook::OnTriggerStay);
    own(requires { requires isBehaviourHook<decltype(&T::onTriggerExit)>; }, BehaviourHook::OnTriggerExit);
    own(requires { requires isBehaviourHook<decltype(&T::onCollisionEnter)>; }, BehaviourHook::OnCollisionEnter);
    return hooks;
}

} // namespace engine
