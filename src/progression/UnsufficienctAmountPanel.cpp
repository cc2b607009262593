/*
 * Stops the game when coins run short and offers rewarded videos until one pays or the panel is
 * closed. Requests are tracked by stored flags: a shortage or a video raises one, the picture is
 * picked from those pending, and closing lowers all three and restarts the clock. A video goes
 * from offer through VideoReward::request to settle, which closes the panel on a grant and
 * otherwise leaves it open with a notice.
 */
#include "progression/UnsufficienctAmountPanel.h"

#include "game/Connectivity.h"
#include "game/ListEntry.h"
#include "game/SceneSwitches.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>

using namespace engine;

Static<Ref<UnsufficienctAmountPanel>> UnsufficienctAmountPanel::share;

namespace {

constexpr std::array<std::string_view, 3> requestFlags{StoredKeys::Health, StoredKeys::Gernades, StoredKeys::Coins};

Connectivity* checker() { return Seam<Connectivity>::target(); }

} // namespace

// The scene's internet check is the one its checker registered; there is no other to fall back on.
void UnsufficienctAmountPanel::start() {
    // Until this has run, showShortageOf finds no panel and merely raises the flag.
    share = this;
    Seam<ShortagePanel>::connect(*this);
}

// The picture of a request still pending wins; the callers set their own flag after this.
void UnsufficienctAmountPanel::ShowUnsuffienPanel() {
    // With no health or grenade request pending the coins picture stands, so a first grenade
    // shortage shows picture 2 and raises its own flag afterwards.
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
    // With a video on offer the choice is left to the three item methods. Otherwise a registered
    // checker shows the no-network panel and this one stays open; without a checker it closes.
    if (videoOffered()) return;
    if (checker()) return showNoNetwork();
    closeUnsuffienPanel();
}

void UnsufficienctAmountPanel::WatchVidecoins() { offer(VideoReward::coins); }

void UnsufficienctAmountPanel::WatchVide_Grenade() { offer(VideoReward::grenades); }

void UnsufficienctAmountPanel::WatchVide_Health() { offer(VideoReward::health); }

void UnsufficienctAmountPanel::offer(const VideoReward& reward) {
    if (!videoOffered()) return showNoNetwork();
    setLabel(videoNotice, "");
    // The callback holds a Ref and tests it, because the panel may be gone when the video ends.
    const bool playing = reward.request(*this, [self = Ref<UnsufficienctAmountPanel>(this)](RewardedResult result, bool granted) {
        if (self) self->settle(result, granted);
    });
    // False means the callback will not run, so the refusal is shown here; the raised flag waits
    // for closeUnsuffienPanel to clear it.
    if (!playing) showNoNetwork();
}

void UnsufficienctAmountPanel::settle(RewardedResult result, bool granted) {
    if (granted) return closeUnsuffienPanel();
    setLabel(videoNotice, result == RewardedResult::NotShown ? "No video right now: try again in a moment"
                                                             : "Watch the video to the end to get the reward");
}
