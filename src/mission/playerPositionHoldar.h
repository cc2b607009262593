#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <vector>

// Places the player of a shooter mission on its level's start, opens that level's
// content, sets the level's enemy and task totals and switches on the player object
// of the equipped weapon.
class playerPositionHoldar : public engine::Behaviour {
public:
    int PlayerCurrentPosIndex = 0;  // 1-based level number
    std::vector<engine::Ref<engine::GameObject>> Players;
    std::vector<engine::Ref<engine::Transform>> PlayerPositions;  // one per level
    std::vector<engine::Ref<engine::GameObject>> LevelScontent;   // one per level
    engine::Ref<engine::GameObject> ActiveTruck;

    void awake() override;
    void start() override;

private:
    void placeForLevel(int levelNumber);
    void choosePlayer();
};
