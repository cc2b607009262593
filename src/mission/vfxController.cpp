/*
 * A change of style, effect, level or background stores its number and replays the whole effect
 * through PlayStarFX, which clears the old objects, adds the background, then the stars.
 */
#include "mission/vfxController.h"

#include "game/ListEntry.h"
#include "mission/starFxController.h"

using namespace engine;

void vfxController::PlayStarFX() {
    removePreviousPlay();
    if (currentBgFx != 0)
        if (const Prefab* background = entryAt(bgFxPrefabs, currentBgFx)) instantiate(*background);
    const std::vector<Prefab>* style = starStyle();
    if (!style) return;
    if (const Prefab* stars = entryAt(*style, currentStarFx)) instantiate(*stars);
    // Waking sets myStarFxController, so the stars are instantiated first and the newest
    // controller gets the count.
    if (starFxController::myStarFxController) starFxController::myStarFxController->ea = currentLevel;
}

void vfxController::removePreviousPlay() {
    // Holds just the effects removed by the latest play.
    DesStarFxObjs.clear();
    for (GameObject* effect : GameObject::findGameObjectsWithTag("Effects")) {
        DesStarFxObjs.emplace_back(effect);
        destroy(effect);
    }
}

// Null for a style outside 0 to 4, on which PlayStarFX stops after the background.
const std::vector<Prefab>* vfxController::starStyle() const {
    switch (currentStarImage) {
    case 0: return &starFx01Prefabs;
    case 1: return &starFx02Prefabs;
    case 2: return &starFx03Prefabs;
    case 3: return &starFx04Prefabs;
    case 4: return &starFx05Prefabs;
    default: return nullptr;
    }
}

void vfxController::ChangedStarImage(int i) {
    currentStarImage = i;
    PlayStarFX();
}

void vfxController::ChangedStarFX(int i) {
    currentStarFx = i;
    PlayStarFX();
}

void vfxController::ChangedLevel(int i) {
    currentLevel = i;
    PlayStarFX();
}

void vfxController::ChangedBgFx(int i) {
    currentBgFx = i;
    PlayStarFX();
}
