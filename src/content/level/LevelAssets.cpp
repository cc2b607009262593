/*
 * Copies the level designs and the aircraft catalogue into the lists of two read-only assets,
 * where one index means the same level or aircraft in each list of an asset.
 */
#include "content/level/LevelAssets.h"

#include "content/AircraftCatalogue.h"
#include "content/LevelDesigns.h"
#include "content/art/Pictures.h"
#include "game/gameEmpire.h"
#include "game/player.h"

namespace LevelAssets {

std::shared_ptr<const gameEmpire> empire() {
    auto asset = std::make_shared<gameEmpire>();
    for (const auto& level : levelDesigns()) {
        asset->levelTimes.push_back(level.timeLimit);
        asset->levelObjectives.push_back(level.objective);
    }
    return asset;
}

// Builds a new asset on each call; code that should share one must pass the pointer on.
std::shared_ptr<const player> vehicles() {
    auto asset = std::make_shared<player>();
    for (const auto& aircraft : aircraftCatalogue()) {
        asset->playerNames.push_back(aircraft.name);
        asset->playerPrice.push_back(aircraft.price);
        asset->playerUnlockImages.push_back(Pictures::aircraftSilhouette(aircraft));
    }
    return asset;
}

} // namespace LevelAssets
