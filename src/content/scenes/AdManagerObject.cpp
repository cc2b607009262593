/*
 * Assembles the ad object: a canvas carrying the ad manager, with the ad buttons, the rating panel
 * and the fortune wheel as children. The simulated networks get their pictures first, then the
 * manager its settings, and the panels follow with their buttons bound to the scripts that act on
 * them. The wheel's video button is wired to the ad calls here, where both objects are at hand.
 */
#include "content/scenes/AdManagerObject.h"

#include "ads/AdManager.h"
#include "ads/AdsCalling.h"
#include "content/AdSettings.h"
#include "content/OutwardLinks.h"
#include "content/art/Pictures.h"
#include "content/scenes/FortuneWheelPanel.h"
#include "content/scenes/UiKit.h"
#include "frontend/rateUsManager.h"
#include "progression/FortuneWheelManager.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"

#include <string>

using namespace engine;

namespace content {

namespace {

AdArt::Drawing adPicture(int width, int height, Color hue, const char* name) {
    // Returns a recipe, not a picture: the drawing is done when the recipe is called. The name is
    // kept as a bare pointer, so pass a string literal or something that lives as long.
    return [=] { return Pictures::adPicture(width, height, hue, name); };
}

// The pictures the simulated networks show, drawn like every other picture.
void giveTheNetworksTheirArt() {
    AdSdk::current().screen().setArt({
        adPicture(640, 360, {0.35f, 0.55f, 0.95f, 1.f}, "FullScreenAd"),
        adPicture(320, 50, {0.95f, 0.6f, 0.25f, 1.f}, "BannerAd"),
        adPicture(728, 90, {0.55f, 0.35f, 0.9f, 1.f}, "LeaderboardAd"),
        adPicture(300, 250, {0.3f, 0.8f, 0.5f, 1.f}, "RectangleAd"),
    });
}

void buildRatePanel(GameObject& root) {
    auto& panel = UiKit::panel(root, "RateUsPanel", {}, {760.f, 400.f}, false);
    UiKit::label(panel, "Title", "Enjoying the game? Rate us!", {0.f, 140.f}, {700.f, 60.f}, 36);
    auto& rating = panel.addComponent<rateUsManager>();
    // The back action counts as Later, not as a rating.
    panel.addComponent<Modal>().onBack.addListener(rating, &rateUsManager::remindMeLater);
    // One pixel of plain colour is enough, as the sprite is stretched over the button.
    auto star = [](Color color) {
        auto texture = std::make_shared<Texture>(1, 1, "star");
        texture->fill(color);
        return Sprite::fromTexture(texture);
    };
    rating.yellowStar = star({1.f, 0.82f, 0.15f, 1.f});
    rating.blackStar = star({0.15f, 0.15f, 0.18f, 1.f});
    rating.yourLimit = 3;
    rating.StorePageURL = std::string(OutwardLinks::storePage);
    for (int i = 0; i < 5; ++i) {
        // The caption counts from 1 but rateUs gets the index from 0: the third button sits at x =
        // 0, reads 3 and passes 2.
        Button& button = UiKit::button(panel, "Star" + std::to_string(i + 1), std::to_string(i + 1),
                                       {-240.f + 120.f * float(i), 30.f}, listener(rating, &rateUsManager::rateUs, i),
                                       {90.f, 90.f}, Color::white());
        // Kept in button order, so entry i is the image of the button that passes i.
        rating.btns.push_back(button.gameObject().getComponent<Image>());
    }
    UiKit::button(panel, "OkButton", "OK", {-150.f, -120.f}, listener(rating, &rateUsManager::ok));
    UiKit::button(panel, "LaterButton", "Later", {150.f, -120.f}, listener(rating, &rateUsManager::remindMeLater),
                  {260.f, 64.f}, UiKit::quietButtonColor);
}

} // namespace

GameObject& buildAdManager() {
    giveTheNetworksTheirArt();
    auto& root = GameObject::create("AdManager");
    root.addComponent<RectTransform>();
    // Above the scenes' screens, below the networks' banners and full-screen ads.
    root.addComponent<Canvas>().sortingOrder = 500;
    auto& ads = root.addComponent<AdManager>();
    AdSettings::configure(ads);

    // Creation order fixes the child indices, so keep the buttons, the rating panel and the wheel
    // in this sequence.
    auto& buttons = GameObject::create("AdButtons", &root.transform());
    auto& calls = buttons.addComponent<AdsCalling>();
    buildRatePanel(root);
    auto& wheel = buildFortuneWheelPanel(root);
    // Short of cash for a spin, the wheel offers a rewarded video instead.
    if (auto* spins = wheel.getComponentInChildren<FortuneWheelManager>(true); spins && spins->watchVideo)
        spins->watchVideo->getComponent<Button>()->onClick.addListener(listener(calls, &AdsCalling::REwadedNetOne));
    // Closed last, once its video button is wired.
    wheel.setActive(false);
    return root;
}

} // namespace content
