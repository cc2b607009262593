/*
 * Compares the stored cash with the wheel's own cost; cash equal to the cost is refused, as in
 * TurnWheel.
 */
#include "progression/ROTATEWHEELIFCOINS.h"

#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "game/SceneSwitches.h"

using namespace engine;

void ROTATEWHEELIFCOINS::CheckIfCoin() {
    if (!wheel) return;
    if (PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0) > wheel->TurnCost)
        setShown(spinWheel, true);
    else
        setShown(notEnoughCoins, true);
}
