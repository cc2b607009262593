/*
 * Checks that the ad screen draws each kind of picture only when an ad first needs it and then
 * reuses it. Drawings that count their own runs are installed as art, and the test compares the
 * counts and sprites as banners and a full-screen ad appear.
 */
#include "platform/adsdk/AdScreen.h"

#include "AdSdkScene.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

#include <memory>

using namespace engine;

namespace {

// A drawing that counts how often it ran.
AdArt::Drawing counted(int& draws) {
    // Holds a reference to the caller's counter, which must live as long as the drawing can still
    // be run.
    return [&draws] {
        ++draws;
        return Sprite::fromTexture(std::make_shared<Texture>(4, 4, "ad"));
    };
}

// Relies on the ad having an Image even without art; its sprite is then null.
SpritePtr pictureOf(const GameObject& ad) { return ad.getComponentInChildren<Image>()->sprite; }

} // namespace

using AdScreenArt = AdSdkScene;

TEST_F(AdScreenArt, DrawsEachPictureWhenAnAdFirstShowsItAndKeepsIt) {
    int fullScreens = 0, banners = 0, rectangles = 0;
    AdScreen& screen = sdk().screen();
    screen.setArt({counted(fullScreens), counted(banners), nullptr, counted(rectangles)});
    EXPECT_EQ(fullScreens + banners + rectangles, 0) << "drawn before any ad showed";

    const GameObject& first = screen.showBanner("First", AdSize::banner(), {});
    const GameObject& second = screen.showBanner("Second", AdSize::banner(), {});
    EXPECT_EQ(banners, 1);
    ASSERT_NE(pictureOf(first), nullptr);
    // Both banners share one sprite object, so the second was not drawn again.
    EXPECT_EQ(pictureOf(first), pictureOf(second));
    EXPECT_EQ(rectangles, 0);
    // Without a drawing the ad shows a plain panel.
    EXPECT_EQ(pictureOf(screen.showBanner("Wide", AdSize::leaderboard(), {})), nullptr);

    screen.showFullScreen("Interstitial", 1.f, [] {});
    EXPECT_EQ(fullScreens, 1);
    EXPECT_NE(pictureOf(*GameObject::find("FullScreenAd")), nullptr);
}
