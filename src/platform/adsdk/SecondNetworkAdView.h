#pragma once

#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/BannerPlace.h"
#include "platform/adsdk/SecondNetworkAdHandle.h"

#include <optional>

namespace engine {

// The second network's numbering of banner sizes and anchors.
enum class SecondNetworkBannerSize { Banner50 = 0, Banner90 = 1, Rectangle250 = 2 };
enum class SecondNetworkAdPosition { Custom = 0, Top = 1, Bottom = 2 };

// A second-network banner view: drawn once it is loaded and placed.
class SecondNetworkAdView : public SecondNetworkAdHandle {
public:
    SecondNetworkAdView(std::string placementId, SecondNetworkBannerSize size);

    // At x, y in the SDK's screen units (reference pixels from the top-left).
    void showAt(float x, float y);
    void showAt(SecondNetworkAdPosition edge);
    bool onScreen() const { return ad_ && ad_->picture; }
    AdSize size() const { return size_; }
    const std::optional<BannerPlace>& place() const { return place_; }

    static AdSize sizeOf(SecondNetworkBannerSize size);

private:
    void place(BannerPlace place);
    void refreshPicture();

    AdSize size_;
    std::optional<BannerPlace> place_;
};

} // namespace engine
