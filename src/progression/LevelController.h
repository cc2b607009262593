#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The shooter's level select: choosing a level stores its number, moves on to weapon
// selection and hands out the level's weapon.
class LevelController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LevelSelecPanel;
    engine::Ref<engine::GameObject> GameDifficultyPanel;
    engine::Ref<engine::GameObject> WeaponSelectionPanel;

    void LevelIndex(int level);
    void Loadlevel();
};
