#include "content/level/LevelGuidance.h"

#include "actors/DemoFlyBy.h"
#include "actors/DestroyOnDeath.h"
#include "actors/DamageManager.h"
#include "actors/OnDisableMapHide.h"
#include "actors/SnowManMove.h"
#include "actors/whenTruckDisable.h"
#include "content/LevelDesigns.h"
#include "content/level/LevelWrecks.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/GameManager.h"
#include "mission/destroyTime.h"
#include "mission/ifFirstTime.h"
#include "mission/lookAtAndNullParent.h"
#include "mission/throttleTutorial.h"
#include "mission/tutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/widgets/MapMarker.h"

#include <memory>
#include <string_view>

using namespace engine;

namespace LevelGuidance {

namespace {

constexpr int throttleHand = 3, stickHand = 4, fireHand = 5, claimHand = 6;
constexpr Vector3 balloonPlace{-60.f, 80.f, 1200.f};  // beside the line of level one's rings
constexpr float balloonRadius = 9.f;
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

// Circles the aircraft during the briefing; closing the briefing ends it early.
GameObject& demoCamera(my::GameManager& manager, ifFirstTime& firstFlight) {
    auto& object = GameObject::create("DemoCamera");
    object.addComponent<Camera>().farClipPlane = 6000.f;
    auto& demo = object.addComponent<DemoFlyBy>();
    auto& end = object.addComponent<destroyTime>();
    end.mIfFiresttime = firstFlight;
    demo.onFinished.addListener(end, &destroyTime::hideMe);
    demo.briefing = manager.objectiveMenu;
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

// Watches the balloon go in slow motion from beside it.
GameObject& cutAway(GameObject& balloon, GameObject& controls) {
    auto& object = GameObject::create("CutAwayCamera", &balloon.transform());
    object.transform().setLocalPosition({45.f, 12.f, -35.f});
    object.transform().lookAt(balloon.transform());
    object.addComponent<Camera>().farClipPlane = 6000.f;
    auto& camera = object.addComponent<lookAtAndNullParent>();
    camera.target = balloon;
    camera.controls = controls;
    object.setActive(false);
    return object;
}

MaterialPtr balloonLook() {
    auto look = std::make_shared<Material>();
    look->name = "balloon";
    look->color = balloonColour;
    return look;
}

// No objective of its own: shooting it only ends the fire hint's hold.
void tutorialBalloon(GameObject& firstLevel, GameObject& controls) {
    auto& balloon = GameObject::create("TutorialBalloon", &firstLevel.transform());
    balloon.tag = "Target";
    balloon.transform().setPosition(balloonPlace);
    auto& renderer = balloon.addComponent<MeshRenderer>();
    renderer.mesh = Mesh::sphere(balloonRadius, 16);
    renderer.material = balloonLook();
    balloon.addComponent<SphereCollider>().setRadius(balloonRadius);
    auto& bob = balloon.addComponent<SnowManMove>();
    bob.Lowerlimit = balloonPlace.y - 6.f;
    bob.Uperlimit = balloonPlace.y + 6.f;
    bob.MoveSpeed = 2.5f;
    auto& damage = balloon.addComponent<DamageManager>();
    damage.HP = damage.HPmax = 40;
    damage.OnFireParticle = LevelWrecks::fireEffect(balloon);
    balloon.addComponent<DestroyOnDeath>().cutAway = cutAway(balloon, controls);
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
