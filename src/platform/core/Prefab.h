#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

#include <functional>

namespace engine {

class GameObject;
class Transform;

// An object template: a builder that creates the object (and its children) and returns its root.
using Prefab = std::function<GameObject&()>;

// Builds a copy; its behaviours wake once the whole copy exists.
GameObject& instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);

} // namespace engine
