/*
 * Decides from the stored day and prize index whether a claim is open and which prize it gives.
 * The state lives in PlayerPrefs, and refresh copies it to the button and text on enabling and
 * after a claim.
 */
#include "platform/widgets/DailyReward.h"

#include "platform/core/DateTime.h"
#include "platform/core/math/SaturatingAdd.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>

namespace engine {

namespace {
constexpr const char* lastDayKey = "DailyRewardLastDay";
constexpr const char* lastPrizeKey = "DailyRewardLastPrize";
// Below any day number from 0 up, so a first claim passes the comparison in canClaim.
constexpr int neverClaimed = -1;

int today() { return int(DateTime::now().dayNumber()); }
int lastClaimDay() { return PlayerPrefs::getInt(lastDayKey, neverClaimed); }
} // namespace

bool DailyReward::canClaim() const {
    // A clock set back to the claimed day or before it opens nothing.
    return !prizes.empty() && today() > lastClaimDay();
}

int DailyReward::prizeIndex() const {
    if (prizes.empty()) return 0;
    const int last = lastClaimDay();
    const int lastPrize = PlayerPrefs::getInt(lastPrizeKey, 0);
    // A prize list shortened since the last claim has no entry for it: start again at the first.
    if (lastPrize < 0 || lastPrize >= int(prizes.size())) return 0;
    // After today's claim the index stays put, so the status text names the prize just given.
    if (last == today()) return lastPrize;
    const bool streak = last != neverClaimed && today() == last + 1;
    // The modulo wraps the streak: with three prizes, index 2 claimed yesterday gives (2 + 1) % 3
    // = 0 today.
    return streak ? (lastPrize + 1) % int(prizes.size()) : 0;
}

bool DailyReward::claim() {
    if (!canClaim()) return false;
    // Read before the writes below, since prizeIndex depends on both stored keys.
    const int index = prizeIndex();
    PlayerPrefs::setInt(currencyKey, saturatingAdd(PlayerPrefs::getInt(currencyKey, 0), prizes[size_t(index)]));
    PlayerPrefs::setInt(lastPrizeKey, index);
    PlayerPrefs::setInt(lastDayKey, today());
    refresh();
    return true;
}

void DailyReward::onEnable() { refresh(); }

void DailyReward::refresh() {
    const bool open = canClaim();
    if (claimButton) claimButton->interactable = open;
    // The button is set before this return, so an empty prize list still disables it.
    if (!statusText || prizes.empty()) return;
    const std::string prize = std::to_string(prizes[size_t(prizeIndex())]);
    statusText->text = open ? "Day " + std::to_string(prizeIndex() + 1) + ": " + prize + " cash"
                            : "Claimed " + prize + " today. Come back tomorrow!";
}

} // namespace engine
