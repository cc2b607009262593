#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The hooks the engine calls only on behaviours whose type overrides them. The first
// frameHookCount run once a frame (or fixed step) on every live behaviour, each in a
// pass of its own; the rest are the contact callbacks.
enum class BehaviourHook : uint8_t {
    FixedUpdate,
    Update,
    LateUpdate,
    OnGui,
    OnTriggerEnter,
    OnTriggerStay,
    OnTriggerExit,
    OnCollisionEnter,
};
constexpr size_t frameHookCount = 4;
constexpr size_t hookCount = 8;

// A set of hooks, one bit each.
using HookSet = uint8_t;
constexpr HookSet bitOf(BehaviourHook hook) { return HookSet(1u << unsigned(hook)); }
constexpr HookSet allHooks = HookSet((1u << hookCount) - 1);

} // namespace engine
