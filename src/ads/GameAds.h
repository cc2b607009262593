#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

// The game's own house ad: pictures of other games in turn (or one at random),
// each opening its store page when tapped.
class GameAds : public engine::Behaviour {
public:
    static constexpr float secondsPerPicture = 5.f;

    std::vector<engine::SpritePtr> AllAdsTextures;
    std::vector<std::string> AllGamesURL;  // one per picture, same order
    int GameIndex = 0;
    int TotalAds = 0;
    engine::Ref<engine::Image> Ad;
    bool RandomMode = false;

    void ShowRandomAds();
    void DownloadBtnClick();

    void start() override;
};
