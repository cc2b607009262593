#pragma once

#include "platform/adsdk/AdArt.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/BannerPlace.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;

// What the simulated networks put on screen: banners at their places and
// full-screen ads over everything. Both live in the persistent scene.
class AdScreen {
public:
    static constexpr int bannerSortingOrder = 900;
    static constexpr int fullScreenSortingOrder = 1000;

    void setArt(AdArt art) {
        art_ = std::move(art);
        drawn_ = {};
    }
    // Headless runs have no one to press close: the ad closes when its time is up.
    void setClosesOnItsOwn(bool closes) { closesOnItsOwn_ = closes; }

    // A banner picture of size at place; the caller destroys it to take it away.
    GameObject& showBanner(const std::string& name, AdSize size, BannerPlace place);
    // A modal full-screen ad for seconds of unscaled time; closed runs once it goes.
    void showFullScreen(const std::string& name, float seconds, std::function<void()> closed);

private:
    struct Drawn {
        SpritePtr fullScreen, banner, leaderboard, rectangle;
    };

    SpritePtr pictureFor(AdSize size);
    // The picture, drawn the first time it is asked for; none where the content gave no drawing.
    static SpritePtr drawnOnce(const AdArt::Drawing& drawing, SpritePtr& picture);

    AdArt art_;
    Drawn drawn_;
    bool closesOnItsOwn_ = true;
};

} // namespace engine
