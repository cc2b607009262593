/*
 * Rewrites the label from the store's score on each update while a store exists.
 */
#include "progression/scoretext.h"

#include "game/SceneSwitches.h"
#include "progression/FloatText.h"
#include "progression/StoreController.h"

void scoretext::update() {
    if (const StoreController* store = StoreController::Instance.get()) setLabel(ScoreText, floatText(store->score));
}
