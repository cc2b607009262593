#pragma once

#include "platform/core/Behaviour.h"

// Marks the second network's sample banner object; it adds nothing.
class NetTwoBanner : public engine::Behaviour {};
