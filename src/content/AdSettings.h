#pragma once

class AdManager;
class GameAds;

// Every ad id, placement, anchor, size, the release day, the sequences and the
// house ads' pictures and store addresses: the game's ad configuration in one place.
namespace content::AdSettings {

void configure(AdManager& ads);
void configure(GameAds& houseAds);

} // namespace content::AdSettings
