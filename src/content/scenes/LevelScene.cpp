/*
 * Puts together the flight level scene object by object and wires the pieces to one another.
 * buildLevelScene starts with the world and the my::GameManager, which keeps the cameras, the
 * effects and the level lists. The menus come next, because their Screens struct carries the
 * clock, the throttle, the health bar and the hints into the later steps. levelSetup then adds the
 * aircraft, the minimap, the props and the spawn points, and the guidance closes the build with
 * the camera rig and the first level's prop group. Helpers return what they made so that a later
 * step can connect it.
 */
#include "content/art/Pictures.h"
#include "content/scenes/LevelScene.h"

#include "actors/FlightView.h"
#include "actors/GameManager.h"
#include "content/LevelDesigns.h"
#include "content/WorldLayout.h"
#include "content/audio/GameSounds.h"
#include "content/level/CombatControls.h"
#include "content/level/LevelAircraft.h"
#include "content/level/LevelAssets.h"
#include "content/level/LevelEnvironments.h"
#include "content/level/LevelGuidance.h"
#include "content/level/LevelMenus.h"
#include "actors/sliderValue.h"
#include "mission/INDICATION.h"
#include "mission/LevelOpening.h"
#include "content/level/LevelProps.h"
#include "content/level/LevelSounds.h"
#include "content/level/LevelWorld.h"
#include "actors/MiniMapView.h"
#include "mission/FlightHud.h"
#include "mission/PauseKey.h"
#include "content/level/StarEffects.h"
#include "mission/TimesUpWatch.h"
#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TimeManager.h"
#include "mission/TruckSwitchManager.h"
#include "game/gameEmpire.h"
#include "mission/vfxController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/widgets/MiniMap.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// The effect camera looks up into empty sky far above the world, so it draws nothing
// of the scene over the end-of-level camera, only the effects in front of it.
constexpr Vector3 effectCameraPosition{0.f, 4000.f, 0.f};
constexpr float liftThrottle = 0.7f;
constexpr float wrongGateHintSeconds = 2.f;

// Adds a source that holds its clip but stays silent on waking, so the component it is handed to
// decides when it sounds. The clip is taken by value and moved into the source.
AudioSource& quietSource(GameObject& object, AudioClipPtr clip) {
    auto& source = object.addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.playOnAwake = false;
    return source;
}

// The rig starts 6 units above and 14 behind the first level's spawn, measured along the world
// axes, so the list of level designs must not be empty. Later steps fetch both the Camera and the
// FlightView from this object, so both have to be added here.
GameObject& chaseCamera() {
    auto& rig = GameObject::create("mCamera");
    rig.tag = "MainCamera";
    const auto& spawn = levelDesigns().front().spawn.position;
    rig.transform().setPosition(spawn + Vector3{0.f, 6.f, -14.f});
    auto& camera = rig.addComponent<Camera>();
    camera.farClipPlane = 6000.f;
    camera.nearClipPlane = 0.5f;
    rig.addComponent<AudioListener>();
    rig.addComponent<FlightView>();
    return rig;
}

// Depth 1 with a depth-only clear lays this camera's picture over what a camera of lower depth has
// drawn instead of wiping it. The object starts inactive and is handed to the manager as
// vfxCamera.
Camera& effectCamera() {
    auto& object = GameObject::create("VfxCamera");
    object.transform().setPositionAndRotation(effectCameraPosition, Quaternion::euler(-90.f, 0.f, 0.f));
    auto& camera = object.addComponent<Camera>();
    camera.depth = 1.f;
    camera.clearFlags = CameraClearFlags::DepthOnly;
    object.setActive(false);
    return camera;
}

vfxController& starEffects(my::GameManager& manager) {
    auto& controller = GameObject::create("VfxController").addComponent<vfxController>();
    // The effects are placed relative to the same constant that positions the effect camera.
    // Moving one without the other would take them out of its view.
    StarEffects::fill(controller, effectCameraPosition);
    manager.mvfxController = controller;
    manager.currentStarImage = 0;
    manager.currentStarFx = 0;
    manager.currentBgFx = 1;
    return controller;
}

// Fills the manager with the values that don't depend on other objects; cameras and effects are
// set later by buildLevelScene.
my::GameManager& levelController() {
    auto& object = GameObject::create("GameManager");
    auto& manager = object.addComponent<my::GameManager>();
    quietSource(object, content::GameSounds::coinTick());
    manager.IsWithReviveSystem = true;
    manager.coinEnd = true;  // the coin tick waits for the complete screen's count-up
    manager.howManyLevels = int(levelDesigns().size());
    manager.heightOffSet = {0.f, 1.f, 0.f};
    manager.forceStarting = 50.f;
    manager.playerData = LevelAssets::vehicles();
    // Both lists grow in the same pass over the designs, so one index means the same level in
    // levelCash, in levelNames and in levelDesigns.
    for (const auto& level : levelDesigns()) {
        manager.levelCash.push_back(level.cash);
        manager.levelNames.push_back(level.starKey);
    }
    object.addComponent<TimesUpWatch>();
    object.addComponent<LevelOpening>();
    return manager;
}

// Needs the finished screens, since the clock writes into their text. The tick gets its own quiet
// source on the same object, and 30 is the clock reading from which it is meant to be heard.
void countdown(const LevelMenus::Screens& screens, std::shared_ptr<const gameEmpire> empire) {
    auto& object = GameObject::create("TimeManager");
    auto& clock = object.addComponent<TimeManager>();
    clock.mgameEmpire = std::move(empire);
    clock.timeText = screens.clock;
    clock.tickSound = quietSource(object, content::GameSounds::countdownTick());
    clock.tickSoundStartAt = 30.f;
}

// Tagged so that it can be looked up, and also returned, because flightHud takes the same source
// as its pass sound.
AudioSource& checkSound() {
    auto& object = GameObject::create("CheckSound");
    object.tag = "checkSound";
    return quietSource(object, LevelSounds::checkpointChime());
}

// The readings, the objective's count and marker, and the flash of a pass.
void flightHud(AudioSource& chime) {
    auto& hud = GameObject::create("FlightHud").addComponent<FlightHud>();
    hud.markerSprite = Pictures::targetMark();
    auto white = std::make_shared<Texture>(2, 2, "flash");
    // A plain white 2 by 2 texture is enough for the flash, as it has no detail to show.
    white->fill(Color::white());
    hud.flashSprite = Sprite::fromTexture(white);
    hud.passSound = chime;
}

// Wide enough to show the longest leg of the level's course; closer levels get a closer map.
float mapRange(const LevelDesign& level) {
    // A longest leg of 2000 gives a range of 1600. Legs under 1125 end at the lower bound of 900,
    // and legs over 3750 at the upper bound of 3000.
    constexpr float closest = 900.f, widest = 3000.f;
    // The course is one chain: spawn, checkpoints, race gates, ground targets, then the landing
    // field. The step from the last point of one kind to the first of the next therefore counts as
    // a leg too. With the spawn alone there is no leg, longest stays 0 and the result is 900.
    std::vector<Vector3> course{level.spawn.position};
    course.insert(course.end(), level.checkpoints.begin(), level.checkpoints.end());
    for (const auto& gate : level.race.gates) course.push_back(gate.position);
    course.insert(course.end(), level.groundTargets.begin(), level.groundTargets.end());
    if (level.landing) course.push_back(WorldLayout::ridgeField.centre);
    float longest = 0.f;
    for (size_t k = 1; k < course.size(); ++k) longest = std::max(longest, Vector3::distance(course[k - 1], course[k]));
    return std::clamp(longest * 0.8f, closest, widest);
}

// The first level's prop group, where the guidance puts its balloon.
GameObject& levelSetup(const LevelMenus::Screens& screens, GameObject& rig, GameObject& planeControls) {
    auto& managers = GameObject::create("LevelManagers");
    // This is the global GameManager, a different type from the my::GameManager that
    // levelController adds.
    managers.addComponent<GameManager>();
    LevelPilot::Cockpit cockpit;
    cockpit.view = rig.getComponent<FlightView>();
    cockpit.health = screens.health.get();
    // The combat controls are built before the aircraft, because the cockpit passes their fire
    // icon on to LevelAircraft::build.
    cockpit.fireIcon = &CombatControls::build(screens.canvas->gameObject(), planeControls);
    auto& trucks = managers.addComponent<TruckSwitchManager>();
    trucks.players = LevelAircraft::build(rig, *screens.throttle, cockpit);
    trucks.mCamera = rig;
    trucks.healthSlider = screens.health;
    auto& mapObject = GameObject::create("MiniMap");
    auto& map = mapObject.addComponent<MiniMap>();
    // currentLevel is used as a zero-based index into the designs, so it must already name an
    // existing level when the scene is built.
    map.range = mapRange(levelDesigns()[size_t(PlayerPositionManager::currentLevel)]);
    auto& view = mapObject.addComponent<MiniMapView>();
    view.map = map;
    view.disc = Pictures::disc();
    view.arrow = Pictures::arrow();
    trucks.mMapController = map;

    auto& placement = managers.addComponent<PlayerPositionManager>();
    LevelProps::Layout layout = LevelProps::build({*screens.wrongGateHint, planeControls, LevelEnvironments::build()});
    // Spawn points and prop groups come from one layout and have to stay in step. At least one
    // group must exist, since the first is returned.
    placement.playerPositions = layout.spawnPoints;
    placement.levelItems = layout.groups;
    placement.blockOut = screens.blockOut;
    return *layout.groups.front();
}

// Past its lift value the throttle's hint goes; a wrong gate's hint goes by itself.
void controlHints(const LevelMenus::Screens& screens) {
    auto& lift = screens.throttle->gameObject().addComponent<sliderValue>();
    lift.liftSpeed = liftThrottle;
    // The check runs on each change of the throttle, so nothing has to poll the slider.
    screens.throttle->onValueChanged.addListener(lift, &sliderValue::CheckValue);
    screens.wrongGateHint->addComponent<INDICATION>().timee = wrongGateHintSeconds;
}

} // namespace

namespace content {

void buildLevelScene() {
    LevelWorld::build();
    auto empire = LevelAssets::empire();
    my::GameManager& manager = levelController();
    // The menus must exist before the steps below: countdown, levelSetup and controlHints read the
    // screens, and levelSetup also needs manager.planeControls to be set by then.
    LevelMenus::Screens screens = LevelMenus::build(manager, empire);
    manager.gameObject().addComponent<PauseKey>();
    GameObject& rig = chaseCamera();
    manager.mainCamera = *rig.getComponent<Camera>();
    manager.vfxCamera = effectCamera();
    starEffects(manager);
    countdown(screens, empire);
    flightHud(checkSound());
    GameObject& firstLevel = levelSetup(screens, rig, *manager.planeControls);
    controlHints(screens);
    LevelGuidance::build(manager, screens, rig, firstLevel);
}

} // namespace content
