/*
 * Keeps the aircraft in one table, built on the first call and handed out by reference, and works
 * out the highest hit points found in it. A row's position is the aircraft's index, and
 * playerCatalogue() copies names and prices in the same order, so a row put in the middle moves
 * the index of those after it.
 */
#include "content/AircraftCatalogue.h"

#include <algorithm>

using engine::Color;

// One row per aircraft, in hangar order.
const std::vector<AircraftDesign>& aircraftCatalogue() {
    // A function-local static is built on first use, so callers need no set-up step, and
    // references into it stay valid while the program runs. The inner braces go by position:
    // upgrades are the caps for speed, power and damage, then their price lists in that order;
    // paints are swatch, body, trim and price. The first paint of each aircraft costs 0.
    static const std::vector<AircraftDesign> catalogue = {
        {.name = "Sparrow", .price = 0, .speed = 0.5f, .power = 30.f, .damage = 300.f,
         .upgrades = {0.55f, 33.f, 450.f, {100, 150, 200, 250, 300}, {120, 160, 220, 280, 340}, {100, 150, 200, 250, 300}},
         .paints = {{"SparrowClassic", Color::rgb8(236, 214, 72), Color::rgb8(40, 40, 48), 0},
                    {"SparrowSky", Color::rgb8(90, 170, 235), Color::rgb8(250, 250, 250), 150},
                    {"SparrowRacing", Color::rgb8(220, 60, 50), Color::rgb8(250, 250, 250), 250}},
         .shape = {7.5f, 10.f, 1.6f, false, false}},
        {.name = "Falcon", .price = 1200, .speed = 0.55f, .power = 34.f, .damage = 360.f,
         .upgrades = {0.6f, 37.f, 510.f, {150, 200, 250, 300, 350}, {160, 220, 280, 340, 400}, {150, 200, 250, 300, 350}},
         .paints = {{"FalconSteel", Color::rgb8(170, 178, 186), Color::rgb8(30, 60, 120), 0},
                    {"FalconDesert", Color::rgb8(206, 170, 110), Color::rgb8(110, 80, 50), 200},
                    {"FalconNight", Color::rgb8(40, 44, 60), Color::rgb8(230, 190, 40), 300}},
         .shape = {8.5f, 11.f, 1.7f, true, false}},
        {.name = "Mustang", .price = 2500, .speed = 0.6f, .power = 38.f, .damage = 420.f,
         .upgrades = {0.65f, 41.f, 570.f, {200, 260, 320, 380, 440}, {220, 280, 340, 400, 460}, {200, 260, 320, 380, 440}},
         .paints = {{"MustangOlive", Color::rgb8(96, 110, 64), Color::rgb8(230, 230, 220), 0},
                    {"MustangSilver", Color::rgb8(200, 204, 210), Color::rgb8(200, 40, 40), 250},
                    {"MustangCheck", Color::rgb8(240, 240, 240), Color::rgb8(30, 30, 30), 350}},
         .shape = {9.5f, 11.5f, 1.9f, true, false}},
        {.name = "Phantom", .price = 6000, .speed = 0.65f, .power = 44.f, .damage = 500.f,
         .upgrades = {0.7f, 47.f, 650.f, {250, 320, 390, 460, 530}, {260, 330, 400, 470, 540}, {250, 320, 390, 460, 530}},
         .paints = {{"PhantomGrey", Color::rgb8(120, 128, 140), Color::rgb8(60, 64, 72), 0},
                    {"PhantomNavy", Color::rgb8(30, 50, 100), Color::rgb8(240, 240, 240), 300},
                    {"PhantomTiger", Color::rgb8(240, 150, 30), Color::rgb8(20, 20, 20), 450}},
         .shape = {12.f, 10.f, 2.6f, true, true}},
    };
    return catalogue;
}

// Looks at both the starting damage and the upgrade cap of each row; the present table gives 650,
// the Phantom's cap. An empty table would give 0.
float highestHitPoints() {
    float highest = 0.f;
    for (const AircraftDesign& design : aircraftCatalogue())
        highest = std::max({highest, design.damage, design.upgrades.maxDamage});
    return highest;
}
