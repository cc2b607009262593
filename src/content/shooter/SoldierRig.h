#pragma once

#include "platform/core/math/Color.h"

namespace engine {
class Animator;
class GameObject;
}

// A soldier's body made of simple parts on a model object: legs, torso, head with helmet and
// arms, the right hand holding the weapons; an animator walks, runs and raises the aim.
namespace SoldierRig {

struct Look {
    engine::Color uniform;
    engine::Color vest;
    engine::Color helmet;
};

struct Rig {
    engine::GameObject* model = nullptr;
    engine::GameObject* hand = nullptr;
    engine::Animator* animator = nullptr;
};

Rig build(engine::GameObject& soldier, const Look& look);

} // namespace SoldierRig
