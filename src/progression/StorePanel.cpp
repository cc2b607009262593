/*
 * Sells consumables for coins and keeps the counts on show. A purchase first compares the store's
 * balance with a price held by this panel: enough coins pass the amount on to StoreController, too
 * few open the shortage panel and leave a flag naming the wanted item. The labels are reread from
 * the store on each update while the clock runs.
 */
#include "progression/StorePanel.h"

#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/core/Time.h"
#include "progression/FloatText.h"
#include "progression/StoreController.h"
#include "progression/UnsufficienctAmountPanel.h"

#include <string>
#include <string_view>

using namespace engine;

namespace {

// Buys through purchase when the balance covers price times amount; otherwise the
// shortage panel opens and then the item's reward flag is raised.
void buyOrShowShortage(float price, int amount, void (StoreController::*purchase)(int), std::string_view flag) {
    StoreController* store = StoreController::Instance.get();
    if (!store) return;
    // An exact balance is enough: at price 50, three items pass with 150 coins and fail with 149.
    // The price is not handed on; purchase gets the amount alone.
    if (store->totalScore - price * float(amount) >= 0.f) return (store->*purchase)(amount);
    UnsufficienctAmountPanel::showShortageOf(flag);
}

} // namespace

void StorePanel::PurchaseGernade(int amount) {
    buyOrShowShortage(GernadPrice, amount, &StoreController::PurchaseGernades, StoredKeys::Gernades);
}

void StorePanel::PurchaseMeidKit(int amount) {
    buyOrShowShortage(MidKitPrice, amount, &StoreController::PurchaseHealthBoxes, StoredKeys::Health);
}

void StorePanel::CloseBtnClick() {
    setShown(CurrentPanel, false);
    setShown(PreviousPanel, true);
}

void StorePanel::update() {
    const StoreController* store = StoreController::Instance.get();
    // The labels hold their last values while the clock is stopped, as the shortage panel leaves
    // it.
    if (!store || Time::timeScale() == 0.f) return;
    setLabel(GernaCount, std::to_string(store->TotalGernades));
    setLabel(CoinsCount, floatText(store->totalScore));
    setLabel(HealthPackets, std::to_string(store->TotalHealthPackets));
}
