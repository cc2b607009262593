/*
 * Copies the store's coin total to a label every frame; without a store the label keeps its text.
 */
#include "progression/InAppCoins.h"

#include "game/SceneSwitches.h"
#include "progression/FloatText.h"
#include "progression/StoreController.h"

void InAppCoins::update() {
    if (const StoreController* store = StoreController::Instance.get()) setLabel(_CoinsCount, floatText(store->totalScore));
}
