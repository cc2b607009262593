#include "content/AircraftCatalogue.h"

#include <algorithm>

using engine::Color;

namespace {

AircraftDesign sparrow() {
    AircraftDesign a;
    a.name = "Sparrow";
    a.price = 0;
    a.speed = 0.5f;
    a.power = 30.f;
    a.damage = 300.f;
    a.upgrades = {0.55f, 33.f, 450.f, {100, 150, 200, 250, 300}, {120, 160, 220, 280, 340}, {100, 150, 200, 250, 300}};
    a.paints = {{"SparrowClassic", Color::rgb8(236, 214, 72), Color::rgb8(40, 40, 48), 0},
                       {"SparrowSky", Color::rgb8(90, 170, 235), Color::rgb8(250, 250, 250), 150},
                       {"SparrowRacing", Color::rgb8(220, 60, 50), Color::rgb8(250, 250, 250), 250}};
    a.shape = {7.5f, 10.f, 1.6f, false, false};
    return a;
}

AircraftDesign falcon() {
    AircraftDesign a;
    a.name = "Falcon";
    a.price = 1200;
    a.speed = 0.55f;
    a.power = 34.f;
    a.damage = 360.f;
    a.upgrades = {0.6f, 37.f, 510.f, {150, 200, 250, 300, 350}, {160, 220, 280, 340, 400}, {150, 200, 250, 300, 350}};
    a.paints = {{"FalconSteel", Color::rgb8(170, 178, 186), Color::rgb8(30, 60, 120), 0},
                       {"FalconDesert", Color::rgb8(206, 170, 110), Color::rgb8(110, 80, 50), 200},
                       {"FalconNight", Color::rgb8(40, 44, 60), Color::rgb8(230, 190, 40), 300}};
    a.shape = {8.5f, 11.f, 1.7f, true, false};
    return a;
}

AircraftDesign mustang() {
    AircraftDesign a;
    a.name = "Mustang";
    a.price = 2500;
    a.speed = 0.6f;
    a.power = 38.f;
    a.damage = 420.f;
    a.upgrades = {0.65f, 41.f, 570.f, {200, 260, 320, 380, 440}, {220, 280, 340, 400, 460}, {200, 260, 320, 380, 440}};
    a.paints = {{"MustangOlive", Color::rgb8(96, 110, 64), Color::rgb8(230, 230, 220), 0},
                       {"MustangSilver", Color::rgb8(200, 204, 210), Color::rgb8(200, 40, 40), 250},
                       {"MustangCheck", Color::rgb8(240, 240, 240), Color::rgb8(30, 30, 30), 350}};
    a.shape = {9.5f, 11.5f, 1.9f, true, false};
    return a;
}

AircraftDesign phantom() {
    AircraftDesign a;
    a.name = "Phantom";
    a.price = 6000;
    a.speed = 0.65f;
    a.power = 44.f;
    a.damage = 500.f;
    a.upgrades = {0.7f, 47.f, 650.f, {250, 320, 390, 460, 530}, {260, 330, 400, 470, 540}, {250, 320, 390, 460, 530}};
    a.paints = {{"PhantomGrey", Color::rgb8(120, 128, 140), Color::rgb8(60, 64, 72), 0},
                       {"PhantomNavy", Color::rgb8(30, 50, 100), Color::rgb8(240, 240, 240), 300},
                       {"PhantomTiger", Color::rgb8(240, 150, 30), Color::rgb8(20, 20, 20), 450}};
    a.shape = {12.f, 10.f, 2.6f, true, true};
    return a;
}

} // namespace

const std::vector<AircraftDesign>& aircraftCatalogue() {
    static const std::vector<AircraftDesign> catalogue = {sparrow(), falcon(), mustang(), phantom()};
    return catalogue;
}

float highestHitPoints() {
    float highest = 0.f;
    for (const AircraftDesign& design : aircraftCatalogue())
        highest = std::max({highest, design.damage, design.upgrades.maxDamage});
    return highest;
}
