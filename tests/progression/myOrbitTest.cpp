/*
 * Runs the orbiting hangar view over real frames and checks where the rig ends up, how drags turn
 * it and which model it follows. The fixture links a rig, its camera, two models with position
 * markers and a drag surface. Input enters through dragBy(), which calls the drag handler directly
 * and changes the orbit angles at once. The view takes them over in the next frame, so tests run
 * frames between a drag and a check of the position.
 */
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "progression/MyDrag.h"
#include "progression/myCamPosition.h"
#include "progression/myOrbit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The hangar rig with its camera, two aircraft models with markers and the drag surface.
class OrbitTest : public testing::Test {
protected:
    // The links between the parts are set by hand after addComponent, so the whole rig is built
    // between beginConstruction and endConstruction, and no frame runs until a test asks for one.
    OrbitTest() {
        engine.openEmptyScene();
        engine.beginConstruction();
        GameObject& rig = GameObject::create("rig");
        orbit = &rig.addComponent<oribit::myOrbit>();
        orbit->useOrbitInTPSCameraMode = true;
        GameObject& cameraObject = GameObject::create("camera", &rig.transform());
        camera = &cameraObject.addComponent<Camera>();
        for (int i = 0; i < 2; ++i) {
            GameObject& model = GameObject::create("model " + std::to_string(i));
            // The models differ in place and marker distance, so a change of target shows in the
            // numbers: model 0 puts the view at (0, 2, -6), model 1 at (20, 2, -7).
            model.transform().setPosition({float(i) * 20.f, 0.f, 0.f});
            model.addComponent<Rigidbody>().setKinematic(true);
            auto& marker = model.addComponent<myCamPosition>();
            marker.myOrbit = orbit;
            marker.distance = 6.f + float(i);
            marker.height = 2.f;
            // Only the first model starts active, which makes it the view's first target.
            model.setActive(i == 0);
            models.push_back(&model);
        }
        GameObject& surface = GameObject::create("drag");
        drag = &surface.addComponent<customOrbit::MyDrag>();
        drag->My_Orbit = orbit;
        hideUi = &GameObject::create("controls").addComponent<Animator>();
        hideUi->addState("alfhaIn");
        hideUi->addState("alfha");
        drag->hideUi = hideUi;
        engine.endConstruction();
    }

    // Only the delta varies between drags. The pointer position stays fixed at (640, 360).
    void dragBy(Vector2 delta) { drag->onDrag({{640.f, 360.f}, delta, {640.f, 360.f}}); }
    void frames(int n) { engine.runFrames(n); }

    Engine engine;
    oribit::myOrbit* orbit = nullptr;
    Camera* camera = nullptr;
    std::vector<GameObject*> models;
    customOrbit::MyDrag* drag = nullptr;
    Animator* hideUi = nullptr;
};

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The position comes straight from the marker: height 2 above and distance 6 behind a target at
// the origin. The 120 frames give the field of view time to settle near 55. The rig's pitch is 7
// degrees more than that of currentRotation.
TEST_F(OrbitTest, AtRestTheViewSitsBehindAndAboveTheTarget) {
    frames(120);
    expectNear(orbit->transform().position(), {0.f, 2.f, -6.f});
    EXPECT_NEAR(orbit->transform().eulerAngles().x, orbit->currentRotation.eulerAngles().x + 7.f, 1e-3f);
    EXPECT_FLOAT_EQ(orbit->TPSTiltAngle, 0.f);
    EXPECT_FLOAT_EQ(orbit->targetFieldOfView, 55.f);
    EXPECT_NEAR(camera->fieldOfView, 55.f, 0.1f);
}

// A drag of 100 across adds 15 degrees and 100 up takes 10 off, so the factors are 0.15 and -0.1.
// From -10, a drag of 1000 gives -110, which the next frame limits to -20. A drag of -5000 then
// adds 500 and ends at the upper limit of 80.
TEST_F(OrbitTest, DragsTurnTheViewAndStopAtTheLimits) {
    frames(1);
    dragBy({100.f, 0.f});
    EXPECT_FLOAT_EQ(orbit->orbitX, 15.f);
    dragBy({0.f, 100.f});
    EXPECT_FLOAT_EQ(orbit->orbitY, -10.f);
    EXPECT_EQ(hideUi->currentState(), "alfha");
    drag->onEndDrag({});
    EXPECT_EQ(hideUi->currentState(), "alfhaIn");

    dragBy({0.f, 1000.f});
    EXPECT_FLOAT_EQ(orbit->orbitY, -110.f);  // shown for one frame, then pulled back
    frames(1);
    EXPECT_FLOAT_EQ(orbit->orbitY, -20.f);
    dragBy({0.f, -5000.f});
    frames(1);
    EXPECT_FLOAT_EQ(orbit->orbitY, 80.f);
    // Within the first second the view follows at once: steeply down from above.
    EXPECT_GT(orbit->transform().position().y, 5.f);
}

// The drag surface still switches the controls' animation with orbit mode off; only the view
// ignores the drag.
TEST_F(OrbitTest, WithoutOrbitModeDragsChangeNothingOnScreen) {
    orbit->useOrbitInTPSCameraMode = false;
    frames(1);
    dragBy({300.f, 200.f});
    frames(1);
    expectNear(orbit->transform().position(), {0.f, 2.f, -6.f});
    EXPECT_EQ(hideUi->currentState(), "alfha");
}

TEST_F(OrbitTest, ShowingAnotherModelRetargetsButKeepsTheFirstBody) {
    frames(2);
    Rigidbody* firstBody = models[0]->getComponent<Rigidbody>();
    EXPECT_EQ(orbit->playerRigid.get(), firstBody);
    models[0]->setActive(false);
    models[1]->setActive(true);
    frames(1);
    EXPECT_EQ(orbit->playerCar.get(), &models[1]->transform());
    EXPECT_FLOAT_EQ(orbit->TPSDistance, 7.f);
    EXPECT_EQ(orbit->playerRigid.get(), firstBody);
    expectNear(orbit->transform().position(), {20.f, 2.f, -7.f});
}

// The wait of 1.5 seconds gets past the opening second in which the view follows at once. One
// frame after the drag the yaw must lie between 1 and 45 degrees, so it has started but not jumped
// to 90. Three seconds later it has to be within half a degree.
TEST_F(OrbitTest, AfterTheFirstSecondTheViewTurnsWithDamping) {
    engine.runGameSeconds(1.5f);
    dragBy({600.f, 0.f});  // 90 degrees
    frames(1);
    const float yaw = orbit->currentRotation.eulerAngles().y;
    EXPECT_GT(yaw, 1.f);
    EXPECT_LT(yaw, 45.f);
    engine.runGameSeconds(3.f);
    EXPECT_NEAR(orbit->currentRotation.eulerAngles().y, 90.f, 0.5f);
}

// The target is cleared so that the frames run with nothing to follow. isRendering alone must then
// decide whether the camera's object is active, in both directions.
TEST_F(OrbitTest, ACameraSwitchedOffStaysOffWithoutATarget) {
    orbit->isRendering = false;
    models[0]->setActive(false);
    orbit->playerCar = nullptr;
    frames(2);
    EXPECT_FALSE(camera->gameObject().activeSelf());
    orbit->isRendering = true;
    frames(1);
    EXPECT_TRUE(camera->gameObject().activeSelf());
}

} // namespace
