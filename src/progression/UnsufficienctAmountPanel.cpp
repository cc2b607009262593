#include "progression/UnsufficienctAmountPanel.h"

#include "ads/AdManager.h"
#include "game/Connectivity.h"
#include "game/ListEntry.h"
#include "game/SceneSwitches.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/StoreController.h"

#include <array>

using namespace engine;

Static<Ref<UnsufficienctAmountPanel>> UnsufficienctAmountPanel::share;

namespace {

using VideoReward = UnsufficienctAmountPanel::VideoReward;

const VideoReward healthReward{StoredKeys::Health, [](StoreController& store) { store.GiveHealthBoxes(1); }};
const VideoReward grenadesReward{StoredKeys::Gernades, [](StoreController& store) { store.GiveGernades(2); }};
const VideoReward coinsReward{StoredKeys::Coins, [](StoreController& store) { store.PurchasCoins(200.f); }};

constexpr std::array<std::string_view, 3> requestFlags{StoredKeys::Health, StoredKeys::Gernades, StoredKeys::Coins};

Connectivity* checker() { return Seam<Connectivity>::target(); }

} // namespace

// The scene's internet check is the one its checker registered; there is no other to fall back on.
void UnsufficienctAmountPanel::start() {
    share = this;
    Seam<ShortagePanel>::connect(*this);
}

// The picture of a request still pending wins; the callers set their own flag after this.
void UnsufficienctAmountPanel::ShowUnsuffienPanel() {
    size_t picture = 2;
    if (PlayerPrefs::getInt(StoredKeys::Health, 0) == 1) picture = 0;
    else if (PlayerPrefs::getInt(StoredKeys::Gernades, 0) == 1) picture = 1;
    if (const SpritePtr* icon = entryAt(itmeIcons, int(picture)); icon && TargetImage) TargetImage->sprite = *icon;
    setLabel(videoNotice, "");
    setShown(thisPanel, true);
    Time::setTimeScale(0.f);
}

void UnsufficienctAmountPanel::showShortageOf(std::string_view flag) {
    if (UnsufficienctAmountPanel* panel = share.get()) panel->ShowUnsuffienPanel();
    PlayerPrefs::setInt(flag, 1);
}

void UnsufficienctAmountPanel::closeUnsuffienPanel() {
    setShown(thisPanel, false);
    Time::setTimeScale(1.f);
    for (std::string_view flag : requestFlags) PlayerPrefs::setInt(flag, 0);
}

bool UnsufficienctAmountPanel::videoOffered() const {
    const Connectivity* check = checker();
    return check && check->InternetConectionAvailable() && AdReady;
}

void UnsufficienctAmountPanel::showNoNetwork() {
    if (Connectivity* check = checker()) check->ShowNonetworkPanel();
}

void UnsufficienctAmountPanel::WatchVide() {
    if (videoOffered()) return;
    if (checker()) return showNoNetwork();
    closeUnsuffienPanel();
}

void UnsufficienctAmountPanel::WatchVidecoins() { offer(coinsReward); }

void UnsufficienctAmountPanel::WatchVide_Grenade() { offer(grenadesReward); }

void UnsufficienctAmountPanel::WatchVide_Health() { offer(healthReward); }

// The flag asks the orchestrator for the reward; it clears the flag after a finished
// video and pays nothing itself, so the reward is granted here, once the flag is settled.
void UnsufficienctAmountPanel::offer(const VideoReward& reward) {
    if (!videoOffered()) return showNoNetwork();
    PlayerPrefs::setInt(reward.flag, 1);
    AdManager* ads = AdManager::Instance();
    if (!ads) return showNoNetwork();
    setLabel(videoNotice, "");
    ads->ShowRewardedSequence(rewardedSequence, *this, [self = Ref<UnsufficienctAmountPanel>(this), &reward](RewardedResult result) {
        if (self) self->settle(reward, result);
    });
}

void UnsufficienctAmountPanel::settle(const VideoReward& reward, RewardedResult result) {
    const bool settled = PlayerPrefs::getInt(reward.flag, 0) == 0;
    if (result == RewardedResult::Finished && settled) {
        if (StoreController* store = StoreController::Instance.get()) reward.grant(*store);
        return closeUnsuffienPanel();
    }
    setLabel(videoNotice, result == RewardedResult::NotShown ? "No video right now: try again in a moment"
                                                             : "Watch the video to the end to get the reward");
}
