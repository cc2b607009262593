/*
 * Checks the house-ad picture that GameAds rotates and the page a tap opens. houseAd() builds an
 * ad with matching lists of pictures and addresses, game time moves GameIndex on, and a tap uses
 * the address at that index. Checker stands in for the connection test, so a test can go offline
 * at will.
 */
#include "ads/GameAds.h"
#include "game/Connectivity.h"
#include "game/Seam.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A Behaviour as well as a Connectivity, so it can live on a scene object and still be connected
// through the Seam. panels counts how often the no-network panel was asked for.
struct Checker : Behaviour, Connectivity {
    bool online = true;
    int panels = 0;
    bool InternetConectionAvailable() const override { return online; }
    void ShowNonetworkPanel() override { ++panels; }
};

class HouseAds : public testing::Test {
protected:
    GameAds& houseAd(int pictures, bool randomMode) {
        auto& object = GameObject::create("HouseAd");
        object.addComponent<Image>();
        auto& ads = object.addComponent<GameAds>();
        for (int i = 0; i < pictures; ++i) {
            ads.AllAdsTextures.push_back(std::make_shared<Sprite>());
            ads.AllGamesURL.push_back("https://example.org/game" + std::to_string(i));
        }
        // Set before the first frame runs, so the component's start already sees the mode.
        ads.RandomMode = randomMode;
        return ads;
    }
    Engine engine;
};

TEST_F(HouseAds, RotateOnePictureEveryFiveSeconds) {
    engine.openEmptyScene();
    GameAds& ads = houseAd(3, false);
    engine.runFrames(1);  // its start
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        engine.runGameSeconds(5.f);
        seen.push_back(ads.GameIndex);
        EXPECT_EQ(ads.Ad->sprite, ads.AllAdsTextures[size_t(ads.GameIndex)]);
    }
    // With three pictures the index goes 0, 1, 2 and back to 0, so 20 s give 1, 2, 0, 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(HouseAds, OnePictureStaysAndRandomModeChoosesOnce) {
    engine.openEmptyScene();
    GameAds& single = houseAd(1, false);
    // One picture makes the random choice predictable: 0 is the only valid index.
    GameAds& random = houseAd(1, true);
    engine.runGameSeconds(11.f);
    EXPECT_EQ(single.GameIndex, 0);
    EXPECT_EQ(random.GameIndex, 0);
}

TEST_F(HouseAds, ATapOpensTheStorePageOfThePictureOnShowOrTheNoNetworkPanel) {
    engine.openEmptyScene();
    auto& checker = GameObject::create("Connection").addComponent<Checker>();
    Seam<Connectivity>::connect(checker);
    GameAds& ads = houseAd(3, false);
    engine.runFrames(1);
    // Two changes of 5 s bring up index 2, hence the address ending in game2.
    engine.runGameSeconds(10.f);
    ads.DownloadBtnClick();
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/game2");
    checker.online = false;
    ads.DownloadBtnClick();
    EXPECT_EQ(checker.panels, 1);
}

} // namespace
