#pragma once

#include "platform/core/Behaviour.h"

// Marks the player's aircraft.
class Plane_Player : public engine::Behaviour {};
