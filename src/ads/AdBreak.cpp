/*
 * Gates a screen's ad break on the manager, its date and the stored tutorial flag. Because show
 * asks allowed first, it can use the manager pointer without a null check.
 */
#include "ads/AdBreak.h"

#include "ads/AdManager.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace AdBreak {

bool allowed() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->ShowAdsForTimeCheck() && engine::PlayerPrefs::getInt(StoredKeys::tutorial, 0) == 1;
}

void show(int sequenceId) {
    if (!allowed()) return;
    AdManager* ads = AdManager::Instance();
    ads->ShowSequence(sequenceId);
    ads->ShowBanner();
}

} // namespace AdBreak
