/*
 * Stores the mode under one key, 0 for alone and 1 for team; the last press wins.
 */
#include "frontend/GameModeCotroller.h"

#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

void GameModeCotroller::AloneGameMode() { engine::PlayerPrefs::setInt(StoredKeys::GameMode, 0); }

void GameModeCotroller::TeamGameMode() { engine::PlayerPrefs::setInt(StoredKeys::GameMode, 1); }
