#include "content/level/LevelGuidance.h"

#include "content/LevelDesigns.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/throttleTutorial.h"
#include "mission/tutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

#include <string_view>

using namespace engine;

namespace LevelGuidance {

namespace {

constexpr int throttleHand = 3, stickHand = 4, claimHand = 6;

GameObject& onCanvas(const LevelMenus::Screens& screens, std::string_view path) {
    return screens.canvas->transform().find(path)->gameObject();
}

void hands(const LevelMenus::Screens& screens) {
    tutorialManager& service = content::GuidanceHands::service();
    content::GuidanceHands::point(service, throttleHand, screens.throttle->gameObject());
    content::GuidanceHands::point(service, stickHand, onCanvas(screens, "PlaneControls/HandleControls/Stick"));
    content::GuidanceHands::point(service, claimHand, onCanvas(screens, "CompleteMenu/ClaimButtons/ClaimButton"));
}

// On the runway ahead of the take-off point, where a full throttle has the aircraft rolling.
void throttleZone(const LevelMenus::Screens& screens) {
    const Vector3 start = levelDesigns().front().spawn.position;
    auto& zone = GameObject::create("ThrottleZone");
    zone.transform().setPosition(start + Vector3{0.f, 10.f, 160.f});
    auto& box = zone.addComponent<BoxCollider>();
    box.setSize({60.f, 30.f, 200.f});
    box.setTrigger(true);
    zone.addComponent<throttleTutorial>().mSlider = screens.throttle;
}

} // namespace

void build(const LevelMenus::Screens& screens) {
    hands(screens);
    throttleZone(screens);
}

} // namespace LevelGuidance
