#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One weapon of the store, as the scene lists it.
struct Weapon {
    float price = 0.f;  // coins; 0 in memory once bought
    bool Locked = true;
    bool Selected = false;
    engine::Ref<engine::GameObject> LockedTitle;
    int indexofweapon = 0;  // its number in the stored ownership key
};
