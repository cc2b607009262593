#include "content/level/LevelGuidance.h"

#include "actors/DamageManager.h"
#include "actors/DemoFlyBy.h"
#include "actors/DestroyOnDeath.h"
#include "actors/OnDisableMapHide.h"
#include "actors/SnowManMove.h"
#include "actors/whenTruckDisable.h"
#include "content/LevelDesigns.h"
#include "content/level/CutAways.h"
#include "content/level/LevelWrecks.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "mission/destroyTime.h"
#include "mission/ifFirstTime.h"
#include "mission/throttleTutorial.h"
#include "mission/tutorialManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/widgets/MapMarker.h"

#include <memory>
#include <string_view>

using namespace engine;

namespace LevelGuidance {

namespace {

constexpr int throttleHand = 3, stickHand = 4, fireHand = 5, claimHand = 6;
// Behind the first ring at its height: the hint turns the nose onto the balloon and lets the
// aircraft fly on that way, so the shot also lines the new player up with the ring.
constexpr Vector3 balloonPlace{0.f, 62.f, 1150.f};
constexpr float balloonRadius = 12.f;
constexpr float bobHeight = 5.f;
constexpr float bobSpeed = 2.f;  // metres per second
// Beside the way the aircraft comes in, where a cut-away watches the balloon go.
constexpr Vector3 cutAwayPlace{60.f, 15.f, -55.f};
constexpr int balloonHitPoints = 40;
constexpr Color balloonColour{0.95f, 0.45f, 0.15f, 1.f};

GameObject& onCanvas(const LevelMenus::Screens& screens, std::string_view path) {
    return screens.canvas->transform().find(path)->gameObject();
}

void hands(const LevelMenus::Screens& screens) {
    tutorialManager& service = content::GuidanceHands::service();
    content::GuidanceHands::point(service, throttleHand, screens.throttle->gameObject());
    content::GuidanceHands::point(service, stickHand, onCanvas(screens, "PlaneControls/HandleControls/Stick"));
    content::GuidanceHands::point(service, fireHand, onCanvas(screens, "PlaneControls/FireButton"));
    content::GuidanceHands::point(service, claimHand, onCanvas(screens, "CompleteMenu/ClaimButtons/ClaimButton"));
}

// Sweeps round the aircraft on its spawn point while the briefing shows. Not tagged as the
// main camera: the cameras that look for that one must find the flight camera.
GameObject& demoCamera(my::GameManager& manager, ifFirstTime& firstFlight) {
    auto& object = GameObject::create("DemoCamera");
    object.addComponent<Camera>().farClipPlane = 6000.f;
    object.addComponent<AudioListener>();
    auto& demo = object.addComponent<DemoFlyBy>();
    demo.centre = levelDesigns()[size_t(PlayerPositionManager::currentLevel)].spawn.position;
    demo.briefing = manager.objectiveMenu;
    auto& end = object.addComponent<destroyTime>();
    end.mIfFiresttime = firstFlight;
    demo.onFinished.addListener(end, &destroyTime::hideMe);
    object.setActive(false);
    return object;
}

// On the runway ahead of the take-off point, where a full throttle has the aircraft rolling.
GameObject& throttleZone(const LevelMenus::Screens& screens) {
    const Vector3 start = levelDesigns().front().spawn.position;
    auto& zone = GameObject::create("ThrottleZone");
    zone.transform().setPosition(start + Vector3{0.f, 10.f, 160.f});
    auto& box = zone.addComponent<BoxCollider>();
    box.setSize({60.f, 30.f, 200.f});
    box.setTrigger(true);
    zone.addComponent<throttleTutorial>().mSlider = screens.throttle;
    zone.setActive(false);
    return zone;
}

MeshPtr balloonLook(GameObject& balloon) {
    auto look = std::make_shared<Material>();
    look->name = "balloon";
    look->color = balloonColour;
    auto& renderer = balloon.addComponent<MeshRenderer>();
    renderer.mesh = Mesh::sphere(balloonRadius, 20);
    renderer.material = look;
    auto& bob = balloon.addComponent<SnowManMove>();
    bob.Lowerlimit = balloonPlace.y - bobHeight;
    bob.Uperlimit = balloonPlace.y + bobHeight;
    bob.MoveSpeed = bobSpeed;
    auto& gondola = GameObject::create("Gondola", &balloon.transform());
    gondola.transform().setLocalPosition({0.f, -balloonRadius - 2.5f, 0.f});
    auto& basket = gondola.addComponent<MeshRenderer>();
    basket.mesh = Mesh::box({3.f, 2.f, 3.f});
    basket.material = look;
    return renderer.mesh;
}

// No objective of its own: shooting it only ends the fire hint's hold. Its death takes the
// object away for good, which is what lets the held aircraft go.
void tutorialBalloon(GameObject& firstLevel, GameObject& controls) {
    auto& balloon = GameObject::create("TutorialBalloon", &firstLevel.transform());
    balloon.tag = "Target";
    balloon.transform().setPosition(balloonPlace);
    const MeshPtr envelope = balloonLook(balloon);
    balloon.addComponent<SphereCollider>().setRadius(balloonRadius);
    auto& damage = balloon.addComponent<DamageManager>();
    damage.HP = balloonHitPoints;
    damage.Effect = LevelWrecks::aircraftWreck(envelope);
    damage.OnFireParticle = LevelWrecks::fireEffect(balloon);
    CutAways::watchDeath(balloon, cutAwayPlace, controls);
    balloon.addComponent<DestroyOnDeath>();
    balloon.addComponent<whenTruckDisable>();
    balloon.addComponent<MapMarker>().color = balloonColour;
    balloon.addComponent<OnDisableMapHide>();
}

} // namespace

void build(my::GameManager& manager, const LevelMenus::Screens& screens, GameObject& flightCamera,
           GameObject& firstLevel) {
    hands(screens);
    auto& firstFlight = GameObject::create("FirstFlight").addComponent<ifFirstTime>();
    firstFlight.flightCamea = flightCamera;
    firstFlight.controls = manager.planeControls;
    firstFlight.demoCamera = demoCamera(manager, firstFlight);
    firstFlight.upHandTrigger = throttleZone(screens);
    tutorialBalloon(firstLevel, *manager.planeControls);
}

} // namespace LevelGuidance
