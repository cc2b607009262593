#pragma once

#include "game/PlayerAircraft.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <vector>

namespace engine {
class MiniMap;
class Slider;
} // namespace engine

// Keeps the aircraft chosen in the hangar, drops the others and dresses the
// chosen one with its paint and stats.
class TruckSwitchManager : public engine::Behaviour, public PlayerAircraft {
public:
    // One aircraft of the level scene.
    struct properties {
        engine::Ref<engine::GameObject> player;
        engine::MaterialPtr playerMaterial;             // carries the paint
        std::vector<engine::TexturePtr> planeTextures;  // in the hangar's paint order
    };

    static engine::Static<engine::Ref<TruckSwitchManager>> instance;
    // The hangar's choice, handed to the level in memory only.
    static engine::Static<int> SELECTED_TRUCK;
    static engine::Static<int> SELECTED_TEXTURE;
    static engine::Static<float> SPEED;
    static engine::Static<float> POWER;
    static engine::Static<float> DAMAGE;

    std::vector<properties> players;
    engine::Ref<engine::GameObject> currentTruck;
    engine::Ref<engine::GameObject> mCamera;
    engine::Ref<engine::MiniMap> mMapController;
    engine::Ref<engine::Slider> healthSlider;
    bool testing = false;  // development: fly `whichPlayer` undressed
    int whichPlayer = 0;

    void switchManager(int carNumber);
    void activatetruck();
    engine::GameObject* flownAircraft() override { return currentTruck.get(); }

    void awake() override;
    void start() override;

private:
    void makeCurrent(const properties& entry);
    void applyPaintAndStats(const properties& entry) const;
};
