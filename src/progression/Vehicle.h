#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// One aircraft of the hangar, set up by the scene in catalogue order.
class Vehicle {
public:
    engine::Ref<engine::GameObject> CarObject;  // active only while selected
    engine::MaterialPtr mainMaterial;           // its main texture shows the paint
    std::string Name;                           // base of every stored key of the aircraft
    int price = 0;
    bool isLocked = true;
    float speed = 0.f, power = 0.f, damage = 0.f;  // base stats, copied once into the store
    std::vector<engine::SpritePtr> mySprite;       // one picture per paint
    // One swatch per paint; its object name is part of the paint's key. First child: the
    // lock badge, whose first child holds the price label.
    std::vector<engine::Ref<engine::Image>> textureHolder;
    std::vector<int> texturePrice;
    float maxUpGradableSpeed = 0.f, maxUpGradablePower = 0.f, maxUpGradableDamage = 0.f;
    std::vector<int> speedUpGradePrizes, powerUpGradePrizes, damageUpGradePrizes;  // by step count
    engine::Ref<engine::Text> currentSpeed, currentPower, currentDamage;
    int speedUpGradeIndex = 0, powerUpGradeIndex = 0, damageUpGradeIndex = 0;

    // Seeds the stored stats from the base stats the first time the aircraft is shown.
    void setAllOneTime(const std::string& name) const;
    // Hands this aircraft, at `carIndex` of the catalogue with `paint`, and its stored stats to the level.
    void handToLevel(int carIndex, int paint) const;
};
