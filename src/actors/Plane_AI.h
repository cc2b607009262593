#pragma once

#include "platform/core/Behaviour.h"

// Marks an AI aircraft.
class Plane_AI : public engine::Behaviour {};
