/*
 * Holds the shooter's coins, health boxes and grenades, and writes each change to PlayerPrefs at
 * once. Other code reaches it through Instance or the ItemStore seam, both set in awake. The
 * Purchase methods charge coins and then call the Give methods, which handle the counts and can
 * also be used alone for free items. Videos go through watchVideoFor, which falls back to the
 * no-network panel.
 */
#include "progression/StoreController.h"

#include "game/Connectivity.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/VideoReward.h"

using namespace engine;

Static<Ref<StoreController>> StoreController::Instance;

namespace {
constexpr float coinsPerItem = 100.f;
} // namespace

// Connected and read when created, so that the level setup's starter kit, handed out as
// the scene is created, reaches a store that already holds the stored counts.
void StoreController::awake() {
    Seam<ItemStore>::connect(*this);
    registerAndRead();
}

// Reads again, picking up whatever was stored between awake and start.
void StoreController::start() { registerAndRead(); }

void StoreController::registerAndRead() {
    Instance = this;
    highscore = PlayerPrefs::getFloat(StoredKeys::HighScore, 0.f);
    totalScore = PlayerPrefs::getFloat(StoredKeys::TotalScore, 0.f);
    TotalHealthPackets = PlayerPrefs::getInt(StoredKeys::HealthBoxes, 0);
    TotalGernades = PlayerPrefs::getInt(StoredKeys::TotalGernades, 0);
}

void StoreController::update() {
    // Writes only when the record is beaten, so most frames cost no storage access.
    if (score <= highscore) return;
    highscore = score;
    PlayerPrefs::setFloat(StoredKeys::HighScore, highscore);
}

// Raises the running score along with the balance, so added coins can also set a new high score at
// the next update.
void StoreController::PurchasCoins(float Amount) {
    score += Amount;
    totalScore += Amount;
    PlayerPrefs::setFloat(StoredKeys::TotalScore, totalScore);
}

void StoreController::ConsumeCoins(float Amount) {
    // A charge above the balance is dropped whole: with 50 coins, a charge of 100 leaves 50.
    if (totalScore - Amount < 0.f) return;
    totalScore -= Amount;
    PlayerPrefs::setFloat(StoredKeys::TotalScore, totalScore);
}

// The boxes come whether or not the coins cover them.
void StoreController::PurchaseHealthBoxes(int Amount) {
    // Three boxes cost 3 * 100 = 300 coins.
    ConsumeCoins(float(Amount) * coinsPerItem);
    GiveHealthBoxes(Amount);
}

void StoreController::PurchaseGernades(int amount) {
    ConsumeCoins(float(amount) * coinsPerItem);
    GiveGernades(amount);
}

void StoreController::GiveHealthBoxes(int Amount) {
    TotalHealthPackets += Amount;
    PlayerPrefs::setInt(StoredKeys::HealthBoxes, TotalHealthPackets);
}

void StoreController::GiveGernades(int amount) {
    // Starts from the stored count rather than the field, so a change stored elsewhere is not
    // overwritten.
    TotalGernades = PlayerPrefs::getInt(StoredKeys::TotalGernades, 0) + amount;
    PlayerPrefs::setInt(StoredKeys::TotalGernades, TotalGernades);
}

// One box per use, whatever the amount tested.
void StoreController::ConsumeHealthBoxes(int Amount) {
    if (TotalHealthPackets - Amount < 0) return;
    --TotalHealthPackets;
    PlayerPrefs::setInt(StoredKeys::HealthBoxes, TotalHealthPackets);
}

void StoreController::ConsumeGernades(int Amount) {
    int held = PlayerPrefs::getInt(StoredKeys::TotalGernades, 0);
    // Asking for more than is held takes nothing: 2 held and 3 asked leaves 2. The field is still
    // brought level with storage.
    if (held - Amount >= 0) held -= Amount;
    TotalGernades = held;
    PlayerPrefs::setInt(StoredKeys::TotalGernades, TotalGernades);
}

void StoreController::WatchVideo_Health() { watchVideoFor(VideoReward::health); }

void StoreController::WatchVideo_Gernade() { watchVideoFor(VideoReward::grenades); }

void StoreController::WatchVideo_Coins() { watchVideoFor(VideoReward::coins); }

void StoreController::watchVideoFor(const VideoReward& reward) {
    Connectivity* check = Seam<Connectivity>::target();
    const bool offered = check && check->InternetConectionAvailable() && IsAdReady;
    // The request is made only when a connection and an ad are both there. The callback is empty,
    // so the result is not used here.
    const bool playing = offered && reward.request(*this, [](RewardedResult, bool) {});
    // The same panel covers a missing connection, an ad that is not ready and a refused request.
    if (!playing && check) check->ShowNonetworkPanel();
}

void StoreController::SkipBtnClick() {
    // Returns the game to normal speed if it was paused or slowed.
    if (Time::timeScale() != 1.f) Time::setTimeScale(1.f);
}
