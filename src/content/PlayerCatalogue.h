#pragma once

#include "game/player.h"

#include <memory>

// The `player` asset the hangar and the level controller read, made from the aircraft catalogue.
std::shared_ptr<const player> playerCatalogue();
