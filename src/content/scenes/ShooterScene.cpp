/*
 * Builds the shooter scene from the stored level number and difficulty. World and managers come
 * first, then an inactive container that holds the mission content, then the soldier, the camera
 * that follows him, a start point and content group per mission, and the HUD. The Managers struct
 * carries the shared controllers and panels from step to step. All missions are built whichever
 * level is stored; the number is passed on to the placement component, which keeps the starts and
 * groups.
 */
#include "content/scenes/ShooterScene.h"

#include "actors/ClearedReveal.h"
#include "actors/EnemyCounter.h"
#include "actors/ShooterCamera.h"
#include "actors/SoldierController.h"
#include "content/shooter/ShooterActors.h"
#include "content/shooter/ShooterHud.h"
#include "content/shooter/ShooterMissions.h"
#include "content/shooter/ShooterPanels.h"
#include "content/shooter/ShooterWorld.h"
#include "game/StoredKeys.h"
#include "mission/GamePlayNotificationController.h"
#include "mission/GamePlayUIController.h"
#include "mission/RuntimeNotification.h"
#include "mission/Timer.h"
#include "mission/playerPositionHoldar.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/widgets/MiniMap.h"
#include "progression/StoreController.h"

using namespace engine;

namespace {

using ShooterMissions::Mission;

// Builds a mission's group at its centre, inactive from the start, with its guards and one or two
// tasks. Each call adds exactly one entry to counter.Tasks, so an index there matches the
// mission's index.
GameObject& missionContent(GameObject& container, const Mission& mission, int difficulty, EnemyCounter& counter) {
    auto& group = GameObject::create(std::string(mission.place) + " mission", &container.transform());
    group.transform().setPosition(mission.centre);
    group.setActive(false);
    const ShooterActors::Toughness toughness = ShooterActors::toughness(difficulty);
    for (Vector3 at : mission.guards) ShooterActors::guard(group, at, mission.cover, toughness);
    const bool twoTasks = mission.second.task != ShooterMissions::Task::None;
    GameObject& first = ShooterActors::task(group, mission.first, mission.centre);
    if (!twoTasks) {
        counter.Tasks.emplace_back(&first);
        return group;
    }
    // With two tasks the first goes to ClearedReveal and only the second is counted. Adding both
    // to the counter would shift the entries of all later missions.
    group.addComponent<ClearedReveal>().reveal = {&first};
    counter.Tasks.emplace_back(&ShooterActors::task(group, mission.second, mission.centre));
    return group;
}

GameObject& camera() {
    auto& object = GameObject::create("Main Camera");
    object.tag = "MainCamera";
    auto& lens = object.addComponent<Camera>();
    // The near plane is much closer than the flight camera's 0.5, since this view works at walking
    // distance.
    lens.nearClipPlane = 0.1f;
    lens.farClipPlane = 900.f;
    lens.fieldOfView = 60.f;
    object.addComponent<AudioListener>();
    return object;
}

// The screens' controllers, their panels and the counters the mission reports to.
struct Managers {
    // The references point to components that belong to the scene, so the struct may be copied or
    // dropped freely. Only the set of panels is held by value.
    GameObject& object;
    EnemyCounter& counter;
    GamePlayUIController& ui;
    ShooterPanels::Built panels;
};

// The controllers are added before the panels, because ShooterPanels::build takes the UI, the
// hints and the timer. The enemy counter gets its text afterwards, from the finished panels.
Managers buildManagers(int levelNumber) {
    auto& managers = GameObject::create("ShooterManagers");
    managers.addComponent<StoreController>();
    auto& counter = managers.addComponent<EnemyCounter>();
    auto& timer = managers.addComponent<Timer>();
    auto& ui = managers.addComponent<GamePlayUIController>();
    auto& hints = managers.addComponent<GamePlayNotificationController>();
    managers.addComponent<RuntimeNotification>();
    ShooterPanels::Built panels = ShooterPanels::build(ui, hints, timer, ShooterMissions::texts(), levelNumber);
    counter.TotalEnemiesText = panels.enemies;
    return {managers, counter, ui, panels};
}

// Everything of the missions, shown when the briefing is confirmed.
GameObject& buildLevelContainer(GamePlayUIController& ui) {
    auto& container = GameObject::create("LevelContainer");
    // Switched off before anything is put inside, so the content doesn't come alive during the
    // build.
    container.setActive(false);
    ui.LevelContainer = &container;
    return container;
}

// The camera aims for the soldier and the minimap follows him.
void followSoldier(const ShooterActors::Soldier& soldier, const ShooterPanels::Built& panels) {
    GameObject& eye = camera();
    soldier.controller->aimCamera = eye.transform();
    eye.addComponent<ShooterCamera>().soldier = soldier.controller;
    // A canvas without a minimap is accepted, and the soldier is then simply not tracked.
    if (auto* map = panels.canvas->getComponentInChildren<MiniMap>(true)) map->target = soldier.controller->transform();
}

// One start point and one content group per mission; the stored level picks the soldier's orders.
void buildPlacement(Managers& managers, GameObject& container, const ShooterActors::Soldier& soldier, int levelNumber,
                    int difficulty) {
    auto& placement = managers.object.addComponent<playerPositionHoldar>();
    const auto& missions = ShooterMissions::all();
    // Start points and content groups are added in the same pass, so both lists follow the order
    // of the missions.
    for (const Mission& mission : missions) {
        auto& start = GameObject::create(std::string(mission.place) + " start");
        start.transform().setPosition(mission.centre + ShooterMissions::start);
        placement.PlayerPositions.emplace_back(&start.transform());
        placement.LevelScontent.emplace_back(&missionContent(container, mission, difficulty, managers.counter));
    }
    // The stored number counts from 1: level 3 takes missions[2]. The default 0, or a number past
    // the end, leaves the soldier's orders as they were.
    if (levelNumber >= 1 && levelNumber <= int(missions.size()))
        soldier.controller->issued = missions[size_t(levelNumber - 1)].issued;
    for (GameObject* player : soldier.players) placement.Players.emplace_back(player);
    placement.ActiveTruck = soldier.controller->gameObject();
    // Handed over as stored, counting from 1, and not lowered to a list index as above.
    placement.PlayerCurrentPosIndex = levelNumber;
}

// Only gathers references, so it has to run after the soldier and the panels have been made.
void buildHud(Managers& managers, const ShooterActors::Soldier& soldier) {
    auto& hud = managers.object.addComponent<ShooterHud>();
    hud.soldier = soldier.controller;
    hud.screens = managers.ui;
    hud.health = managers.panels.health;
    hud.weapon = managers.panels.weapon;
    hud.kit = managers.panels.kit;
}

} // namespace

namespace content {

void buildShooterScene() {
    // Both values fall back to 0 when nothing has been stored yet.
    const int levelNumber = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    const int difficulty = PlayerPrefs::getInt(StoredKeys::Difficulty, 0);
    ShooterWorld::build();
    Managers managers = buildManagers(levelNumber);
    GameObject& container = buildLevelContainer(managers.ui);
    ShooterActors::Soldier soldier = ShooterActors::soldier(container);
    followSoldier(soldier, managers.panels);
    buildPlacement(managers, container, soldier, levelNumber, difficulty);
    buildHud(managers, soldier);
}

} // namespace content
