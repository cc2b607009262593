#pragma once

#include "platform/core/math/Color.h"

#include <string>
#include <vector>

// One aircraft of the catalogue: what the hangar sells and the level flies.
struct AircraftDesign {
    struct Paint {
        std::string swatchName;  // part of the stored paint key: never rename
        engine::Color body;
        engine::Color trim;
        int price = 0;
    };
    struct Shape {
        float fuselageLength;
        float wingSpan;
        float wingChord;
        bool lowWing;      // wings under the fuselage instead of on top
        bool twinTail;
    };
    struct Upgrades {
        float maxSpeed, maxPower, maxDamage;
        std::vector<int> speedPrices, powerPrices, damagePrices;
    };

    std::string name;  // base of every stored key of the aircraft: never rename
    int price = 0;
    float speed = 0.f;   // becomes the flight model's automatic turn-pitch factor
    float power = 0.f;   // becomes its maximum engine power
    float damage = 0.f;  // becomes its hit points
    Upgrades upgrades;
    std::vector<Paint> paints;
    Shape shape;
};
