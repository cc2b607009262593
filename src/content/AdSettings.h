#pragma once

#include "platform/render/Sprite.h"

#include <string>

class AdManager;
class GameAds;

// Every ad id, placement, anchor, size, the release day, the sequences and the
// house ads' pictures and store addresses: the game's ad configuration in one place.
namespace content::AdSettings {

void configure(AdManager& ads);
void configure(GameAds& houseAds);

struct HouseAdOffer {
    engine::SpritePtr picture;
    std::string storeAddress;
};
// The house ad that the main menu's house-ad panel shows large.
HouseAdOffer featuredHouseAd();

} // namespace content::AdSettings
