/*
 * Checks the cameras around an aircraft: the chase camera with its set of switchable cameras, the
 * action camera that takes over from it, and two rotators. Each test starts from an empty scene,
 * builds the cameras it needs and reads back which Camera and AudioListener are enabled or where a
 * transform ended up. Time moves only when a test runs the engine, so switching and activation can
 * be checked at once, while following needs frames or ticks.
 */
#include "actors/ActionCamera.h"
#include "actors/CameraRotate.h"
#include "actors/FlightView.h"
#include "actors/PlayerManager.h"
#include "actors/RotateAround.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FlightViewTest : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene(); }

    FlightView& chaseCamera() {
        auto& object = GameObject::create("mCamera");
        object.addComponent<Camera>();
        object.addComponent<AudioListener>();
        return object.addComponent<FlightView>();
    }
    GameObject& cockpitCamera(const char* name) {
        auto& object = GameObject::create(name);
        // Extra cameras start switched off, so that the chase camera is the only one on until a
        // test switches.
        object.addComponent<Camera>().setEnabled(false);
        return object;
    }
    static bool cameraOn(const GameObject& object) { return object.getComponent<Camera>()->enabled(); }

    Engine engine;
};

TEST_F(FlightViewTest, SwitchingWalksTheSetInTurnWithOnlyTheChosenCameraOn) {
    FlightView& view = chaseCamera();
    GameObject& nose = cockpitCamera("nose");
    GameObject& wing = cockpitCamera("wing");
    view.AddCamera(nose);
    view.AddCamera(wing);
    ASSERT_EQ(view.Cameras.size(), 3u);  // its own object first

    view.SwitchCameras();
    EXPECT_EQ(view.indexCamera, 1);
    EXPECT_FALSE(cameraOn(view.gameObject()));
    // The listener goes off and on together with the chase camera, so both are checked at each end
    // of the walk.
    EXPECT_FALSE(view.getComponent<AudioListener>()->enabled());
    EXPECT_TRUE(cameraOn(nose));
    EXPECT_FALSE(cameraOn(wing));

    // From index 1 the first call goes on to the wing at 2, and the second wraps round to the
    // chase camera at 0.
    view.SwitchCameras();
    view.SwitchCameras();
    EXPECT_EQ(view.indexCamera, 0);
    EXPECT_TRUE(cameraOn(view.gameObject()));
    EXPECT_TRUE(view.getComponent<AudioListener>()->enabled());
    EXPECT_FALSE(cameraOn(nose));
}

TEST_F(FlightViewTest, ASetOfOnlyTheChaseCameraSwitchesBackToIt) {
    FlightView& view = chaseCamera();
    // With a single entry the next index wraps to 0 at once. The camera switched off must be the
    // one switched on again, or the screen would be left without a view.
    view.SwitchCameras();
    EXPECT_EQ(view.indexCamera, 0);
    EXPECT_TRUE(cameraOn(view.gameObject()));
}

TEST_F(FlightViewTest, TheChaseCameraAndItsListenerComeBackWhenEveryCameraIsOff) {
    FlightView& view = chaseCamera();
    GameObject& nose = cockpitCamera("nose");
    view.AddCamera(nose);
    view.getComponent<Camera>()->setEnabled(false);
    // The listener is switched off by hand too, to show that the recovery restores both and not
    // just the camera.
    view.getComponent<AudioListener>()->setEnabled(false);
    engine.runFrames(1);
    EXPECT_TRUE(cameraOn(view.gameObject()));
    EXPECT_TRUE(view.getComponent<AudioListener>()->enabled());

    // An enabled camera on an inactive object still counts as on.
    view.getComponent<Camera>()->setEnabled(false);
    nose.getComponent<Camera>()->setEnabled(true);
    nose.setActive(false);
    engine.runFrames(1);
    // The chase camera looks only at the enabled flag of the others, so the nose camera keeps it
    // off although its object is inactive.
    EXPECT_FALSE(cameraOn(view.gameObject()));
}

TEST_F(FlightViewTest, ATargetFarAwayIsReachedInOneStepAndWatchedAhead) {
    FlightView& view = chaseCamera();
    auto& aircraft = GameObject::create("aircraft");
    aircraft.transform().setPosition({0.f, 50.f, 1000.f});
    view.Target = aircraft;
    engine.tick(0.f);  // starts the behaviours; fixed steps begin with the next frame
    // A tick of exactly one fixed step gives one follow step, which is what the exact numbers
    // below count on.
    engine.tick(Time::fixedDeltaTime());

    // Blend factor 0.02 x 5 turns the follow direction a tenth of the way to (0, 0.5, -1).
    EXPECT_EQ(view.positionTargetUp, Vector3(0.f, 0.05f, -0.1f));
    // The offset from the aircraft at (0, 50, 1000) is (0, 0.5, -1), ten times the follow
    // direction above. The camera covers the whole kilometre in this one step.
    EXPECT_EQ(view.transform().position(), Vector3(0.f, 50.5f, 999.f));
    // It looked from where it was, towards 10 m ahead of the aircraft.
    Vector3 expectedLook = (Vector3(0.f, 50.f, 1010.f) - Vector3::zero()).normalized();
    EXPECT_LT(Vector3::angle(view.transform().forward(), expectedLook), 0.01f);
}

TEST_F(FlightViewTest, WithoutATargetTheCameraStaysPut) {
    FlightView& view = chaseCamera();
    view.transform().setPosition({5.f, 5.f, 5.f});
    engine.runFrames(10);
    EXPECT_EQ(view.transform().position(), Vector3(5.f, 5.f, 5.f));
}

TEST_F(FlightViewTest, WithoutATargetInTheSceneItFollowsThePlayersAircraft) {
    FlightView& view = chaseCamera();
    auto& player = GameObject::create("player");
    player.addComponent<PlayerManager>();
    player.transform().setPosition({0.f, 0.f, 500.f});
    engine.runFrames(1);
    // No Target was set, so the view found the object with the PlayerManager by itself within the
    // first frame.
    EXPECT_EQ(view.Target.get(), &player);
    engine.runFrames(5);
    // The aircraft stands at z = 500 and the camera began at 0, so a large z after a few frames
    // shows that it follows and has not merely stored the target.
    EXPECT_GT(view.transform().position().z, 100.f);
}

TEST_F(FlightViewTest, TheActionCameraSwitchesTheFlightCameraOffAndStaysBehind) {
    FlightView& view = chaseCamera();
    auto& aircraft = GameObject::create("aircraft");
    auto& endCamera = GameObject::create("ActionCamera", &aircraft.transform());
    endCamera.transform().setLocalPosition({0.f, 5.f, -20.f});
    // The object is switched off before ActionCamera is added, so that the takeover happens at the
    // setActive(true) below, once target and flight camera are set.
    endCamera.setActive(false);
    auto& action = endCamera.addComponent<ActionCamera>();
    action.target = aircraft.transform();
    action.flighTCamea = view.gameObject();

    endCamera.setActive(true);
    EXPECT_FALSE(view.gameObject().activeSelf());
    // Activation also detaches the camera from the aircraft. Were it still a child, the move to z
    // = 300 below would carry it along.
    EXPECT_EQ(endCamera.transform().parent(), nullptr);
    aircraft.transform().setPosition({0.f, 0.f, 300.f});
    engine.runFrames(1);
    // The aircraft was at the origin at the takeover, so the local offset (0, 5, -20) is also the
    // world position that has to stay.
    EXPECT_EQ(endCamera.transform().position(), Vector3(0.f, 5.f, -20.f));
    Vector3 towardsAircraft = (Vector3(0.f, 0.f, 300.f) - Vector3(0.f, 5.f, -20.f)).normalized();
    EXPECT_LT(Vector3::angle(endCamera.transform().forward(), towardsAircraft), 0.01f);
}

TEST_F(FlightViewTest, RotatorsTurnAboutTheirOwnOrTheWorldVertical) {
    // A roll of 90 degrees lays the object's own vertical on its side, so turning about the own
    // and about the world axis gives different results.
    const Quaternion tilted = Quaternion::euler(0.f, 0.f, 90.f);
    auto& own = GameObject::create("own");
    own.transform().setRotation(tilted);
    own.addComponent<CameraRotate>().speed = 90.f;
    auto& world = GameObject::create("world");
    world.transform().setRotation(tilted);
    world.addComponent<RotateAround>();  // 50 degrees per second by default

    engine.runGameSeconds(1.f);
    // The rotation is compared with the clock as it really ran, which need not be exactly one
    // second after whole frames.
    float elapsed = Time::time();
    // A turn multiplied on the right is about the object's own axis; in the next check it stands
    // on the left and is about the world's.
    EXPECT_EQ(own.transform().rotation(), tilted * Quaternion::angleAxis(90.f * elapsed, Vector3::up()));
    EXPECT_EQ(world.transform().rotation(), Quaternion::angleAxis(50.f * elapsed, Vector3::up()) * tilted);
}

} // namespace
