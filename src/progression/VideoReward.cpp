/*
 * Ties each shop reward to the stored flag that requests it and pays out when its video ends. The
 * flag goes up before the video, and a payout needs both a Finished result and the flag back at 0.
 * The store is credited before done runs.
 */
#include "progression/VideoReward.h"

#include "ads/AdManager.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/StoreController.h"

using namespace engine;

const VideoReward VideoReward::health{StoredKeys::Health, [](StoreController& store) { store.GiveHealthBoxes(1); }};
const VideoReward VideoReward::grenades{StoredKeys::Gernades, [](StoreController& store) { store.GiveGernades(2); }};
const VideoReward VideoReward::coins{StoredKeys::Coins, [](StoreController& store) { store.PurchasCoins(200.f); }};

bool VideoReward::request(Behaviour& asker, std::function<void(RewardedResult, bool granted)> done) const {
    PlayerPrefs::setInt(flag, 1);
    AdManager* ads = AdManager::Instance();
    // On this path done is not called and the flag stays raised.
    if (!ads) return false;
    // The callback keeps this pointer, so a VideoReward must outlive its video, as the three
    // static ones do.
    ads->ShowRewardedSequence(rewardedSequence, asker, [this, done = std::move(done)](RewardedResult result) {
        const bool granted = result == RewardedResult::Finished && PlayerPrefs::getInt(flag, 0) == 0;
        if (granted)
            if (StoreController* store = StoreController::Instance.get()) grant(*store);
        done(result, granted);
    });
    return true;
}
