/*
 * Turns the aircraft catalogue into a player asset, built on the first call and shared by later
 * ones.
 */
#include "content/PlayerCatalogue.h"

#include "content/AircraftCatalogue.h"
#include "content/art/Pictures.h"

std::shared_ptr<const player> playerCatalogue() {
    static const std::shared_ptr<const player> asset = [] {
        auto catalogue = std::make_shared<player>();
        // The three lists grow together, so one index finds an aircraft's name, price and picture.
        for (const AircraftDesign& aircraft : aircraftCatalogue()) {
            catalogue->playerNames.push_back(aircraft.name);
            catalogue->playerPrice.push_back(aircraft.price);
            catalogue->playerUnlockImages.push_back(Pictures::aircraftSilhouette(aircraft));
        }
        return catalogue;
    }();
    return asset;
}
