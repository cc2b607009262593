#pragma once

#include "game/LevelChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <vector>

// Holds the level being played and turns the all-levels scene into that level:
// puts the selected aircraft on its spawn point and keeps only its props.
class PlayerPositionManager : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<PlayerPositionManager>> instance;
    // 0-based level index handed over from level selection; survives scene loads.
    static inline engine::Static<int>& currentLevel = LevelChoice::currentLevel;

    std::vector<engine::Ref<engine::GameObject>> playerPositions;  // spawn point per level
    std::vector<engine::Ref<engine::GameObject>> levelItems;       // prop group per level
    engine::Ref<engine::GameObject> blockOut;  // covers the screen until the aircraft is placed
    bool testing = false;                      // development: play level `num`
    int num = 0;

    void setPlayerPosition(int levelIndex);
    void playerPosition();
    void showHideLevelItems(int levelIndex);

    void awake() override;
    void start() override;

private:
    void placeCurrentTruckAt(const engine::GameObject& spawnPoint);
};
