/*
 * Checks the camera's projection from world to pixels and how cameras are found and ordered. Every
 * test starts from an empty scene in an engine of its own and adds cameras through the fixture's
 * helper. Expected pixels count from the bottom left, and the returned z is the distance along the
 * view, not a normalised depth.
 */
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CameraTest : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene(); }
    Camera& camera(const char* name, const char* tag = "Untagged") {
        auto& object = GameObject::create(name);
        object.tag = tag;
        return object.addComponent<Camera>();
    }
    Engine engine;
};

struct ScreenCase {
    const char* what;
    Vector3 cameraEuler;
    Rect viewport;
    Vector3 world;
    Vector3 expected;
};

TEST_F(CameraTest, WorldToScreenPointFollowsTheLeftHandedViewAndBottomLeftPixels) {
    const float up = 10.f * std::tan(30.f * Mathf::Deg2Rad);  // half height at 10 m for a 60 degree view
    // With up = 5.77, a 1280 x 720 screen gives side = 5.77 * 1280 / 720 = 10.26, the half width
    // seen at 10 m.
    const float side = up * 1280.f / 720.f;
    const Rect full{0.f, 0.f, 1.f, 1.f};
    // A point behind divides by a negative depth, so one on the right edge lands at pixel 0
    // instead of 1280. The right half viewport runs from 640 to 1280, which puts its centre at
    // 960.
    const ScreenCase cases[] = {
        {"centre", {}, full, {0, 0, 10}, {640, 360, 10}},
        {"top edge", {}, full, {0, up, 10}, {640, 720, 10}},
        {"bottom-left corner", {}, full, {-side, -up, 10}, {0, 0, 10}},
        {"right edge", {}, full, {side, 0, 10}, {1280, 360, 10}},
        {"behind: negative depth", {}, full, {0, 0, -10}, {640, 360, -10}},
        {"behind and right comes out mirrored", {}, full, {side, 0, -10}, {0, 360, -10}},
        // Turned to look along +X, the camera's right is world -Z.
        {"turned right, point to its right", {0, 90, 0}, full, {10, 0, -side}, {1280, 360, 10}},
        {"right half viewport centre", {}, {0.5f, 0.f, 0.5f, 1.f}, {0, 0, 10}, {960, 360, 10}},
    };
    for (const auto& c : cases) {
        Camera& cam = camera(c.what);
        cam.transform().setEulerAngles(c.cameraEuler);
        cam.viewport = c.viewport;
        Vector3 p = cam.worldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 0.05f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 0.05f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
        destroy(cam.gameObject());
        engine.tick(0.f);
    }
}

TEST_F(CameraTest, ScreenSizeAndCameraPoseMoveTheProjection) {
    Screen::setSize(800, 600);
    Camera& cam = camera("c");
    // The point lies 10 m straight ahead of the moved camera, so it falls in the middle of 800 x
    // 600.
    cam.transform().setPosition({5, 2, -10});
    Vector3 p = cam.worldToScreenPoint({5, 2, 0});
    EXPECT_NEAR(p.x, 400.f, 1e-3f);
    EXPECT_NEAR(p.y, 300.f, 1e-3f);
    EXPECT_NEAR(p.z, 10.f, 1e-4f);
    // 200 / 800 = 0.25 and 450 / 600 = 0.75, while z passes through unchanged.
    Vector3 viewportPoint = cam.screenToViewportPoint({200, 450, 3});
    EXPECT_NEAR(viewportPoint.x, 0.25f, 1e-6f);
    EXPECT_NEAR(viewportPoint.y, 0.75f, 1e-6f);
    EXPECT_EQ(viewportPoint.z, 3.f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::current(), nullptr);
    camera("other");
    Camera& disabled = camera("disabled main", "MainCamera");
    disabled.setEnabled(false);
    Camera& inactive = camera("inactive main", "MainCamera");
    inactive.gameObject().setActive(false);
    // Two cameras carry the tag by now, but one has its component disabled and the other its
    // object inactive, so neither counts.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& live = camera("main", "MainCamera");
    EXPECT_EQ(Camera::main(), &live);
    // Outside rendering the current camera is the main one.
    engine.tick(0.1f);
    EXPECT_EQ(Camera::current(), &live);
    inactive.gameObject().setActive(true);
    // With this one off and the first still disabled, the reactivated camera is the only candidate
    // left.
    live.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &inactive);
}

TEST_F(CameraTest, AllCamerasSortsByDepthAndKeepsSceneOrderOnTies) {
    Camera& a = camera("a");
    a.depth = 1;
    Camera& b = camera("b");
    b.depth = -1;
    Camera& c = camera("c");
    c.depth = 1;
    Camera& off = camera("off");
    off.setEnabled(false);
    // The depth of -1 comes first, a and c tie at 1 and stay in the order they were created, and
    // the disabled camera is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

} // namespace
