#pragma once

#include "content/AircraftDesign.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

// Every picture the game shows, drawn in code so that the game ships no image files.
namespace Pictures {

engine::TexturePtr paint(const AircraftDesign::Paint& paint);  // fuselage livery
engine::SpritePtr paintSwatch(const AircraftDesign::Paint& paint);
engine::SpritePtr star(bool filled);
engine::SpritePtr hand();       // guidance pointer
engine::SpritePtr crosshair();
engine::SpritePtr targetMark();  // square bracket around a target
engine::SpritePtr arrow();       // off-screen target pointer
engine::SpritePtr disc();        // round button and minimap dot
engine::SpritePtr roundedPanel();
engine::SpritePtr lockBadge();
engine::SpritePtr coin();
engine::SpritePtr grenade();    // a hand grenade, for the item store
engine::SpritePtr healthBox();  // a white box with a red cross
engine::SpritePtr aircraftSilhouette(const AircraftDesign& aircraft);
// An ad picture of width x height: a sky gradient in the hue, a sun and a jet's
// silhouette (the simulated networks' ads and the house ads).
engine::SpritePtr adPicture(int width, int height, engine::Color hue, const std::string& name);
// The game's icon for the desktop's menus: the aircraft in its first paint climbing across a sky.
engine::TexturePtr icon(const AircraftDesign& aircraft, int size);

} // namespace Pictures
