#pragma once

#include "ads/RewardedResult.h"
#include "progression/VideoReward.h"
#include "game/ShortagePanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string_view>
#include <vector>

// Opens when coins run short: shows what was wanted and offers videos for health boxes,
// grenades or coins. The game clock stops while it is open.
class UnsufficienctAmountPanel : public engine::Behaviour, public ShortagePanel {
public:
    static engine::Static<engine::Ref<UnsufficienctAmountPanel>> share;

    engine::Ref<engine::GameObject> thisPanel;
    engine::Ref<engine::Image> TargetImage;
    std::vector<engine::SpritePtr> itmeIcons;  // health, grenades, coins
    bool AdReady = false;
    engine::Ref<engine::Text> videoNotice;  // why a video paid nothing

    void ShowUnsuffienPanel();
    // A shortage: opens the registered panel, then raises the wanted item's flag.
    static void showShortageOf(std::string_view flag);
    void closeUnsuffienPanel() override;
    void WatchVide();
    void WatchVidecoins();
    void WatchVide_Grenade();
    void WatchVide_Health();

protected:
    void start() override;

private:
    bool videoOffered() const;
    void showNoNetwork();
    void offer(const VideoReward& reward);
    void settle(RewardedResult result, bool granted);
};
