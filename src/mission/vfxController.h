#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <vector>

// Plays the complete screen's star effect in one of five styles, over an
// optional background effect.
class vfxController : public engine::Behaviour {
public:
    std::vector<engine::Prefab> starFx01Prefabs;
    std::vector<engine::Prefab> starFx02Prefabs;
    std::vector<engine::Prefab> starFx03Prefabs;
    std::vector<engine::Prefab> starFx04Prefabs;
    std::vector<engine::Prefab> starFx05Prefabs;
    std::vector<engine::Prefab> bgFxPrefabs;  // entry 0 means none
    std::vector<engine::Ref<engine::GameObject>> DesStarFxObjs;
    int currentStarImage = 0;
    int currentStarFx = 0;
    int currentBgFx = 0;
    int currentLevel = 0;  // stars to show

    void PlayStarFX();
    void ChangedStarImage(int i);
    void ChangedStarFX(int i);
    void ChangedLevel(int i);
    void ChangedBgFx(int i);

private:
    void removePreviousPlay();
    const std::vector<engine::Prefab>* starStyle() const;
};
