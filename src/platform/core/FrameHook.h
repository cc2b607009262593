#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The hooks the engine calls on every live behaviour once a frame (or fixed step).
enum class FrameHook : uint8_t { FixedUpdate, Update, LateUpdate, OnGui };
constexpr size_t frameHookCount = 4;

// A set of frame hooks, one bit each.
using FrameHookSet = uint8_t;
constexpr FrameHookSet bitOf(FrameHook hook) { return FrameHookSet(1u << unsigned(hook)); }
constexpr FrameHookSet allFrameHooks = (1u << frameHookCount) - 1;

} // namespace engine
