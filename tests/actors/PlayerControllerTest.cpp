/*
 * Checks how the player's buttons and keys reach the weapons and cameras of an aircraft, along
 * with a few small input-driven helpers. Input is set on the InputSystem and acts when the next
 * frame runs, so each test sets a button, runs frames and reads the effect. Button states last
 * until they are changed, which the tests use to tell a press from a hold. The build() helper
 * wires up the full aircraft; the tests for the control panel, the throttle hint and the test
 * mover create just the object they need.
 */
#include "ActorScene.h"

#include "actors/BasicController.h"
#include "actors/ControlsSetting.h"
#include "actors/FlightSystem.h"
#include "actors/FlightView.h"
#include "actors/Indicator.h"
#include "actors/PlayerController.h"
#include "actors/PlayerManager.h"
#include "actors/sliderValue.h"
#include "mission/tutorialManager.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {
class PlayerControllerTest : public ActorScene {
protected:
    // The player's aircraft with two counting launchers, a cockpit camera and the chase camera.
    void build(float fireRate) {
        // The bracket holds until the aircraft is complete, since parts are linked after their
        // components are added: controller->View, for one, is set only after the PlayerController
        // exists.
        engine.beginConstruction();
        GameObject& chase = GameObject::create("chase");
        chaseCamera = &chase.addComponent<Camera>();
        view = &chase.addComponent<FlightView>();
        plane = &GameObject::create("plane");
        plane->addComponent<FlightSystem>().AI = false;
        for (int i = 0; i < 2; ++i) {
            auto& launcher = GameObject::create("pylon", &plane->transform()).addComponent<WeaponLauncher>();
            launcher.fireRate = fireRate;
            launcher.infinityAmmo = true;
            // Each launcher counts into its own slot of shots. The index is captured by value, as
            // the loop variable is gone by the time a shot is fired.
            launcher.projectile = [this, i]() -> GameObject& {
                ++shots[size_t(i)];
                return GameObject::create("shot");
            };
        }
        weapons = &plane->addComponent<WeaponController>();
        cockpitCamera = &GameObject::create("seat", &plane->transform()).addComponent<Camera>();
        cockpitCamera->setEnabled(false);
        plane->addComponent<Indicator>();
        controller = &plane->addComponent<PlayerController>();
        controller->View = view;
        plane->addComponent<PlayerManager>();
        engine.endConstruction();
        // Runs the first frame with no input set, so that a test's button press is met by
        // components that have started.
        frames(1);
    }

    InputSystem& input() { return engine.system<InputSystem>(); }

    // Shots fired so far, by launcher in the order they were created.
    std::vector<int> shots{0, 0};
    Camera* chaseCamera = nullptr;
    Camera* cockpitCamera = nullptr;
    FlightView* view = nullptr;
    GameObject* plane = nullptr;
    WeaponController* weapons = nullptr;
    PlayerController* controller = nullptr;
};
} // namespace

TEST_F(PlayerControllerTest, HoldingFireAsksEveryFrameAndTheFireRateLimitsTheShots) {
    build(0.1f);
    input().setButton("Fire1", true);
    frames(50);  // one second
    // At one shot per 0.1 s, a second holds ten intervals; a shot at the very start makes it
    // eleven, so both counts are accepted.
    EXPECT_GE(shots[0], 10);
    EXPECT_LE(shots[0], 11);

    engine.openEmptyScene();
    // Fire1 is still held from the first half. Without the release, the frame inside build() would
    // already fire and spoil the count of seven.
    input().releaseAll();
    shots = {0, 0};
    build(0.f);
    input().setButton("Fire1", true);
    frames(7);
    // A fire rate of 0 sets no pause between shots, so seven frames of holding give seven shots.
    EXPECT_EQ(shots[0], 7);
}

TEST_F(PlayerControllerTest, FireAndSwitchInOneFrameFireTheCurrentWeaponFirst) {
    build(0.f);
    input().setButton("Fire1", true);
    input().setButton("Fire2", true);
    frames(1);
    // The shot comes from launcher 0 although the same frame ends with launcher 1 selected, so
    // fire is handled before the switch.
    EXPECT_EQ(shots, (std::vector<int>{1, 0}));
    EXPECT_EQ(weapons->currentWeapon(), 1);
    // Holding the switch does not switch again; fire goes on from the new weapon.
    frames(1);
    EXPECT_EQ(shots, (std::vector<int>{1, 1}));
    EXPECT_EQ(weapons->currentWeapon(), 1);
}

TEST_F(PlayerControllerTest, TheCockpitCamerasJoinTheSetAndTheCameraKeySwitchesToThem) {
    build(0.f);
    // The chase camera comes first, and the seat camera found in the aircraft follows it.
    ASSERT_EQ(view->Cameras.size(), 2u);
    EXPECT_EQ(view->Cameras[1].get(), &cockpitCamera->gameObject());

    input().setKey(KeyCode::C, true);
    frames(1);
    EXPECT_TRUE(cockpitCamera->enabled());
    EXPECT_FALSE(chaseCamera->enabled());
    // The key is still down. With two cameras in the set, a second switch would go back to the
    // chase camera, so the cockpit staying on shows that only the press counts.
    frames(1);
    EXPECT_TRUE(cockpitCamera->enabled());

    controller->View = nullptr;
    // The key has to be let go for a frame, or the next setKey would be a hold and prove nothing
    // about a missing View.
    input().setKey(KeyCode::C, false);
    frames(1);
    input().setKey(KeyCode::C, true);
    frames(1);
    EXPECT_TRUE(cockpitCamera->enabled());
}

// B on the keyboard, X on a controller: both press "LookBack".
TEST_F(PlayerControllerTest, LookBackTurnsTheChaseAndTheCockpitCameraRoundWhileHeld) {
    build(0.f);
    view->Target = *plane;
    // Gives the chase camera time to settle behind the aircraft before its place is compared.
    frames(30);
    // Signed distance along the aircraft's nose: positive in front of it, negative behind.
    auto ahead = [this](const Transform& t) { return Vector3::dot(t.position() - plane->transform().position(), plane->transform().forward()); };
    const Transform& chase = view->transform();
    EXPECT_LT(ahead(chase), 0.f);
    EXPECT_GT(Vector3::dot(chase.forward(), plane->transform().forward()), 0.5f);

    input().setButton("LookBack", true);
    // One frame is enough for the camera to be in front, so it jumps there and does not swing
    // round slowly.
    frames(1);
    EXPECT_GT(ahead(chase), 0.f);
    EXPECT_LT(Vector3::dot(chase.forward(), plane->transform().forward()), -0.5f);
    EXPECT_LT(Vector3::dot(cockpitCamera->transform().forward(), plane->transform().forward()), -0.99f);
    // Following goes on while the button is held and must keep the camera in front, not draw it
    // back to its usual place.
    frames(30);
    EXPECT_GT(ahead(chase), 0.f);

    input().setButton("LookBack", false);
    frames(1);
    EXPECT_LT(ahead(chase), 0.f);
    EXPECT_GT(Vector3::dot(chase.forward(), plane->transform().forward()), 0.5f);
    EXPECT_GT(Vector3::dot(cockpitCamera->transform().forward(), plane->transform().forward()), 0.99f);
}

TEST_F(PlayerControllerTest, WithoutAWeaponControllerFireAndSwitchDoNothing) {
    GameObject& bare = GameObject::create("bare");
    bare.addComponent<FlightSystem>().AI = false;
    bare.addComponent<PlayerController>();
    input().setButton("Fire1", true);
    input().setButton("Fire2", true);
    frames(2);
    // There is no state to compare; the test passes if both frames run to the end without a
    // WeaponController on the object.
    SUCCEED();
}

TEST_F(PlayerControllerTest, ChoosingAControlSetResumesThePausedLevel) {
    auto& panel = GameObject::create("panel").addComponent<ControlsSetting>();
    panel.buttonObject = &GameObject::create("buttons");
    panel.handleObject = &GameObject::create("handles");
    panel.PauseGame();
    // Pausing stops the game clock through the time scale. Either choice below has to set it back
    // to 1 as well as show its own set of controls and hide the other.
    EXPECT_EQ(Time::timeScale(), 0.f);
    panel.Onhandle();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(panel.buttonObject->activeSelf());
    EXPECT_TRUE(panel.handleObject->activeSelf());
    panel.PauseGame();
    panel.OnButton();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(panel.buttonObject->activeSelf());
    EXPECT_FALSE(panel.handleObject->activeSelf());
}

TEST_F(PlayerControllerTest, TheThrottleHintGoesOnceTheSliderReachesLiftSpeed) {
    auto& hands = GameObject::create("hands").addComponent<tutorialManager>();
    auto& hand = GameObject::create("hand3");
    // The hint is the fourth entry, index 3, which is the number passed to viewHand below; the
    // slots before it stay empty.
    hands.tutorial = {{}, {}, {}, hand};
    auto& slider = GameObject::create("throttle").addComponent<Slider>();
    auto& lift = slider.gameObject().addComponent<sliderValue>();
    lift.liftSpeed = 0.6f;
    // The slider reaches CheckValue only through this listener, so setValue below is what triggers
    // the check.
    slider.onValueChanged.addListener(lift, &sliderValue::CheckValue);
    frames(1);
    hands.viewHand(3, 0.f);
    // The order matters: 0.59 must find the hint still shown before 0.6 hides it. Reaching
    // liftSpeed exactly is enough.
    for (auto [value, shown] : {std::pair{0.59f, true}, {0.6f, false}}) {
        slider.setValue(value);
        EXPECT_EQ(hand.activeSelf(), shown) << value;
    }
}

TEST_F(PlayerControllerTest, TheTestMoverStepsOneUnitPerFrameForEachHeldKey) {
    auto& mover = GameObject::create("mover").addComponent<BasicController>();
    struct Case { std::vector<KeyCode> keys; Vector3 step; };
    // A moves towards +x and D towards -x, Q goes up and E down. Keys held together add up, so W
    // with S cancels out and Q with A moves along both axes.
    const Case cases[] = {
        {{KeyCode::W}, {0.f, 0.f, 1.f}},    {{KeyCode::A}, {1.f, 0.f, 0.f}},
        {{KeyCode::D}, {-1.f, 0.f, 0.f}},   {{KeyCode::W, KeyCode::S}, {}},
        {{KeyCode::Q, KeyCode::A}, {1.f, 1.f, 0.f}}, {{KeyCode::E}, {0.f, -1.f, 0.f}},
    };
    for (const Case& c : cases) {
        input().releaseAll();
        for (KeyCode key : c.keys) input().setKey(key, true);
        const Vector3 before = mover.transform().position();
        // Two frames with the keys held must give two steps, which shows that a hold repeats and
        // that the step is not scaled by the frame time.
        frames(2);
        EXPECT_EQ(mover.transform().position() - before, c.step * 2.f);
    }
}
