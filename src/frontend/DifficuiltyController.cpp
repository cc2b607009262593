/*
 * Stores the index its caller passes, unchanged, as the chosen difficulty.
 */
#include "frontend/DifficuiltyController.h"

#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

void DifficuiltyController::GameDifficulty(int index) { engine::PlayerPrefs::setInt(StoredKeys::Difficulty, index); }
