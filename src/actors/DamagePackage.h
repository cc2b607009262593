#pragma once

// The game speaks of these messages by their own names; the combat kit defines them so its
// projectiles can send them without the platform depending on the game.
#include "platform/combat/DamagePackage.h"

using DamagePackage = engine::DamagePackage;
using DamageReceiver = engine::DamageReceiver;
using DeadReceiver = engine::DeadReceiver;
