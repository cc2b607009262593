/*
 * Shows house ads, either one random picture at the start or the next one on a repeating timer.
 * GameIndex links the picture to its address, so a tap opens the entry last chosen, provided there
 * is a connection.
 */
#include "ads/GameAds.h"

#include "game/Connectivity.h"
#include "game/ListEntry.h"
#include "game/Seam.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

using namespace engine;

void GameAds::start() {
    Ad = gameObject().getComponent<Image>();
    // This is the last index, not the count: four pictures give 3, an empty list gives -1.
    TotalAds = int(AllAdsTextures.size()) - 1;
    if (RandomMode) {
        ShowRandomAds();
    } else {
        invokeRepeating(&GameAds::ShowRandomAds, secondsPerPicture, secondsPerPicture);
    }
}

void GameAds::ShowRandomAds() {
    if (RandomMode) {
        GameIndex = Random::range(0, TotalAds);
    } else {
        // With TotalAds at 3 the timer steps through 1, 2, 3 and back to 0.
        GameIndex = GameIndex < TotalAds ? GameIndex + 1 : 0;
    }
    if (const SpritePtr* picture = entryAt(AllAdsTextures, GameIndex); picture && Ad) Ad->sprite = *picture;
}

void GameAds::DownloadBtnClick() {
    Connectivity* checker = Seam<Connectivity>::target();
    if (!checker) return;
    if (!checker->InternetConectionAvailable()) return checker->ShowNonetworkPanel();
    if (const std::string* address = entryAt(AllGamesURL, GameIndex)) Application::openURL(*address);
}
