/*
 * Checks what the render system hands to its backend each frame. The tests build a small scene,
 * tick the engine and read the result back from the null backend, which keeps the last frame, UI
 * items and GUI commands for inspection. A scene change therefore shows only after another tick.
 * The tests cover camera order, culling, shadow casters, distant meshes, quality levels, ground
 * cover and the UI.
 */
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundCover.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class RenderSystemTest : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene(); }
    NullRenderBackend& backend() {
        // Casting to a reference throws std::bad_cast if the engine runs with another backend, so
        // a wrong setup fails here at once.
        return dynamic_cast<NullRenderBackend&>(engine.system<RenderSystem>().backend());
    }
    // Gives the renderer both a mesh and a material, so that a test can take away one condition
    // for drawing at a time.
    MeshRenderer& renderer(const char* name) {
        auto& r = GameObject::create(name).addComponent<MeshRenderer>();
        r.mesh = Mesh::box({1, 1, 1});
        r.material = std::make_shared<Material>();
        return r;
    }
    Engine engine;
};

TEST_F(RenderSystemTest, FrameHoldsEveryCameraInDepthOrderWithTheVisibleRenderers) {
    NullRenderBackend& nullBackend = backend();
    // Created before the main camera but with a higher depth, so finding it second in the frame
    // proves the order comes from depth.
    auto& overlay = GameObject::create("overlay").addComponent<Camera>();
    overlay.depth = 5;
    overlay.clearFlags = CameraClearFlags::DepthOnly;
    overlay.viewport = {0.f, 0.f, 0.5f, 0.5f};
    auto& main = GameObject::create("main").addComponent<Camera>();
    MeshRenderer& shown = renderer("shown");
    shown.transform().setPosition({1, 2, 3});
    // This and the next two renderers each miss one condition: an active object, an enabled
    // component or a material. Only the first renderer may reach the frame.
    renderer("hidden").gameObject().setActive(false);
    renderer("disabled").setEnabled(false);
    renderer("no material").material.reset();
    // A pitch of 90 degrees turns the light's forward from +Z to straight down.
    GameObject::create("sun").addComponent<Light>().transform().setEulerAngles({90, 0, 0});
    RenderSettings::fogColor = Color::red();

    engine.tick(0.1f);
    ASSERT_EQ(nullBackend.frameCount(), 1);
    const RenderFrame& frame = nullBackend.lastFrame();
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.environment.fogColor, Color::red());
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_FALSE(frame.cameras[0].clearDepthOnly);
    EXPECT_TRUE(frame.cameras[1].clearDepthOnly);
    // The viewport is given in fractions and arrives in pixels: half of 1280 x 720 is 640 x 360.
    EXPECT_EQ(frame.cameras[1].viewport, (Rect{0, 0, 640, 360}));
    EXPECT_EQ(frame.cameras[0].view.m, main.viewMatrix().m);
    ASSERT_EQ(frame.cameras[0].items.size(), 1u);
    EXPECT_EQ(frame.cameras[0].items[0].mesh, shown.mesh.get());
    // The world matrix applied to the origin gives the object's position.
    EXPECT_EQ(frame.cameras[0].items[0].world.multiplyPoint3x4({}), (Vector3{1, 2, 3}));
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_EQ(frame.lights[0].direction, Vector3::down());
}

TEST_F(RenderSystemTest, EachCameraGetsTheItemsInItsViewAndEveryShadowCaster) {
    NullRenderBackend& nullBackend = backend();
    // Puts the renderer at 600 beyond the far plane.
    GameObject::create("main").addComponent<Camera>().farClipPlane = 500.f;
    renderer("ahead").transform().setPosition({0, 0, 20});
    renderer("behind").transform().setPosition({0, 0, -20});
    MeshRenderer& wide = renderer("wide behind");
    wide.transform().setPosition({0, 0, -20});
    wide.transform().setLocalScale({50, 50, 50});  // its sphere reaches past the eye
    renderer("past the far plane").transform().setPosition({0, 0, 600});
    renderer("shadowless behind").castShadows = false;
    GameObject::find("shadowless behind")->transform().setPosition({0, 0, -30});

    engine.tick(0.1f);
    ASSERT_EQ(nullBackend.lastFrame().cameras.size(), 1u);
    const CameraView& view = nullBackend.lastFrame().cameras[0];
    auto centres = [](const std::vector<DrawItem>& items) {
        std::vector<Vector3> out;
        for (const DrawItem& item : items) out.push_back(item.centre);
        return out;
    };
    // The unit box at -20 has a radius of only 0.87 and stays behind the eye, while the scaled one
    // reaches into the view. The items keep the order in which the objects were created.
    EXPECT_EQ(centres(view.items), (std::vector<Vector3>{{0, 0, 20}, {0, 0, -20}}));
    ASSERT_EQ(view.items.size(), 2u);
    // The sphere encloses the box, so its radius is half the diagonal: sqrt(3 * 25 * 25) = 43.3,
    // more than the 20 m to the eye.
    EXPECT_NEAR(view.items[1].radius, 50.f * std::sqrt(0.75f), 1e-3f);
    EXPECT_EQ(view.items[1].extents, (Vector3{25, 25, 25}));
    // Ahead, behind, wide and past the far plane all count, since an object out of view can still
    // throw a shadow into it. Only the one with castShadows off is missing.
    EXPECT_EQ(view.shadowCasters.size(), 4u);
}

// A far camera draws the coarse copy from its distance on; a renderer without one always draws its mesh.
TEST_F(RenderSystemTest, ItemsCarryTheirDistantMeshForCamerasFarFromThem) {
    NullRenderBackend& nullBackend = backend();
    GameObject::create("main").addComponent<Camera>();
    MeshRenderer& hill = renderer("hill");
    hill.transform().setPosition({0, 0, 50});
    hill.distantMesh = Mesh::box({2, 2, 2});
    hill.distantFrom = 30.f;
    renderer("rock").transform().setPosition({0, 0, 60});

    engine.tick(0.1f);
    const std::vector<DrawItem>& items = nullBackend.lastFrame().cameras[0].items;
    ASSERT_EQ(items.size(), 2u);
    const DrawItem& coarse = items[0];
    // The switch distance belongs to the coarse mesh: at 29.9 the full mesh is drawn, at exactly
    // 30 the distant one.
    EXPECT_EQ(&coarse.meshAt(29.9f), hill.mesh.get());
    EXPECT_EQ(&coarse.meshAt(30.f), hill.distantMesh.get());
    EXPECT_EQ(&items[1].meshAt(1e6f), items[1].mesh);
}

TEST_F(RenderSystemTest, QualityLevelThinsParticlesAndTravelsWithTheFrame) {
    NullRenderBackend& nullBackend = backend();
    GameObject::create("cam").addComponent<Camera>();
    auto& smoke = GameObject::create("smoke").addComponent<ParticleSystem>();
    // With its own emission stopped, the system holds just the 40 particles emitted by hand.
    smoke.stop();
    smoke.emit(40);
    QualitySettings::setQualityLevel(2);
    engine.tick(0.01f);
    EXPECT_EQ(nullBackend.lastFrame().cameras[0].particles.size(), 40u);
    QualitySettings::setQualityLevel(0);
    engine.tick(0.01f);
    // The lowest level passes on a quarter, 40 to 10. The system is not emitted from again, so the
    // change comes from the quality level alone.
    EXPECT_EQ(nullBackend.lastFrame().cameras[0].particles.size(), 10u);
    EXPECT_FALSE(nullBackend.lastFrame().quality.shadows);
}

// The ground a scene marks reaches the backend while its cover is on, and no longer.
TEST_F(RenderSystemTest, FrameCarriesTheMarkedGroundWhileItsCoverIsOn) {
    NullRenderBackend& nullBackend = backend();
    GameObject::create("cam").addComponent<Camera>();
    engine.tick(0.01f);
    // A reach of 0 is how a frame says that there is no ground.
    EXPECT_EQ(nullBackend.lastFrame().ground.reach, 0.f);

    auto& cover = GameObject::create("world").addComponent<GroundCover>();
    // The ground's centre is two-dimensional, so its y takes the world z of -50. The height of 7
    // appears nowhere, because the lowest point comes from a field of its own.
    cover.transform().setPosition({100.f, 7.f, -50.f});
    cover.lowest = -12.f;
    cover.reach = 2000.f;
    engine.tick(0.01f);
    const GroundExtent& ground = nullBackend.lastFrame().ground;
    EXPECT_EQ(ground.lowest, -12.f);
    EXPECT_EQ(ground.centre.x, 100.f);
    EXPECT_EQ(ground.centre.y, -50.f);
    EXPECT_EQ(ground.reach, 2000.f);

    cover.gameObject().setActive(false);
    engine.tick(0.01f);
    EXPECT_EQ(nullBackend.lastFrame().ground.reach, 0.f);
    // Switched on again before it is destroyed, so that the reach of 0 below is owed to the
    // destruction and not to the inactive object.
    cover.gameObject().setActive(true);
    destroy(cover.gameObject());
    engine.tick(0.01f);
    engine.tick(0.01f);
    EXPECT_EQ(nullBackend.lastFrame().ground.reach, 0.f);
}

// The smallest behaviour that draws through the GUI: one label a frame, so exactly one command is
// expected.
struct Hud : Behaviour {
    void onGui(Gui& gui) override { gui.label({10, 10, 100, 20}, "SCORE"); }
};

TEST_F(RenderSystemTest, UiItemsAndGuiCommandsOfTheFrameGoOverTheScene) {
    NullRenderBackend& nullBackend = backend();
    // A frame with neither a canvas nor a GUI behaviour must leave both lists empty, which is the
    // baseline for the counts of one below.
    engine.tick(0.1f);
    EXPECT_TRUE(nullBackend.lastUi().empty());
    EXPECT_TRUE(nullBackend.lastGui().empty());

    auto& canvas = GameObject::create("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    auto& picture = GameObject::create("Picture", &canvas.transform());
    picture.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {}, {100, 50});
    picture.addComponent<Image>();
    GameObject::create("hud").addComponent<Hud>();
    engine.tick(0.1f);
    ASSERT_EQ(nullBackend.lastUi().size(), 1u);
    // Anchored to the middle of 1280 x 720 with no offset, a 100 x 50 picture starts at 640 - 50 =
    // 590 and 360 - 25 = 335.
    EXPECT_EQ(nullBackend.lastUi()[0].rect, (Rect{590, 335, 100, 50}));
    ASSERT_EQ(nullBackend.lastGui().size(), 1u);
    EXPECT_EQ(nullBackend.lastGui()[0].text, "SCORE");
}

TEST(QualitySettingsTest, ThreeLevelsClampedAndResetToHigh) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // A test above leaves the level at 0, so when both run in one process this also needs the
    // level to have been put back to 2.
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    // Requests outside 0 to 2 go to the nearest end, -3 to 0 and 5 to 2. The last one also leaves
    // the level at High.
    const std::pair<int, int> requests[] = {{0, 0}, {1, 1}, {-3, 0}, {5, 2}};
    for (auto [asked, got] : requests) {
        QualitySettings::setQualityLevel(asked);
        EXPECT_EQ(QualitySettings::getQualityLevel(), got) << asked;
        EXPECT_EQ(QualitySettings::current().name, QualitySettings::names()[size_t(got)]);
    }
}

} // namespace
