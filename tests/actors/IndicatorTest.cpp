/*
 * Checks the head-up display of Indicator by the pictures it draws in a frame. The fixture sets up
 * a screen, a chase camera and an aircraft at the origin with the Indicator on it; tests place
 * tagged targets, run a frame and pick commands from the Gui list by texture. Each picture has its
 * own Texture object, so crosshairs and target marks can be told apart. The last test builds its
 * own scene, because it needs cameras inside the aircraft.
 */
#include "ActorScene.h"

#include "actors/Indicator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

#include <cmath>

using namespace engine;

namespace {
class IndicatorTest : public ActorScene {
protected:
    IndicatorTest() {
        // With this size the centre is at x = 540.5 and y = 360, and an odd-sized crosshair lands
        // on a whole pixel in x but on a half in y.
        Screen::setSize(1081, 720);
        GameObject& chase = GameObject::create("chase");
        chase.tag = "MainCamera";
        chase.transform().setPosition({0.f, 0.f, -10.f});
        camera = &chase.addComponent<Camera>();
        aircraft = &GameObject::create("aircraft");
        hud = &aircraft->addComponent<Indicator>();
        // Tags and pictures pair up by index: Enemy gets mark and Ground gets groundMark.
        hud->TargetTag = {"Enemy", "Ground"};
        hud->NavTexture = {mark, groundMark};
        hud->Crosshair = crosshair;
        hud->Crosshair_in = cockpitCrosshair;
    }

    GameObject& target(Vector3 at, const std::string& tag = "Enemy") {
        GameObject& object = GameObject::create(tag);
        object.tag = tag;
        object.transform().setPosition(at);
        return object;
    }

    // Compares the pointers and not names or sizes, so a picture counts only if the very same
    // Texture was drawn.
    std::vector<GuiCommand> drawn(const TexturePtr& picture) {
        std::vector<GuiCommand> found;
        for (const GuiCommand& c : engine.gui().commands())
            if (c.texture == picture) found.push_back(c);
        return found;
    }

    // A point at the given angle from the aircraft's nose along +z, turned towards +x and level
    // with it.
    static Vector3 offNose(float degrees, float distance) {
        const float r = degrees * 3.14159265f / 180.f;
        return {std::sin(r) * distance, 0.f, std::cos(r) * distance};
    }

    TexturePtr crosshair = std::make_shared<Texture>(65, 33, "crosshair");
    TexturePtr cockpitCrosshair = std::make_shared<Texture>(41, 41, "cockpit");
    TexturePtr mark = std::make_shared<Texture>(20, 16, "mark");
    TexturePtr groundMark = std::make_shared<Texture>(24, 24, "ground");
    Camera* camera = nullptr;
    GameObject* aircraft = nullptr;
    Indicator* hud = nullptr;
};
} // namespace

TEST_F(IndicatorTest, CrosshairSitsOnTheScreenCentreShiftedByItsOffset) {
    frames(1);
    auto crosshairs = drawn(crosshair);
    ASSERT_EQ(crosshairs.size(), 1u);
    // x is (1081 - 65) / 2 = 508; y is (720 - 33) / 2 = 343.5, drawn at the whole pixel 344.
    EXPECT_EQ(crosshairs[0].rect, Rect(508.f, 344.f, 65.f, 33.f));
    EXPECT_FLOAT_EQ(crosshairs[0].color.a, 0.7f);

    hud->CrosshairOffset = {10.f, -5.f};
    frames(1);
    // The offset is added in top-down screen coordinates, so -5 moves the crosshair up: 344 - 5 =
    // 339.
    EXPECT_EQ(drawn(crosshair).at(0).rect, Rect(518.f, 339.f, 65.f, 33.f));
}

TEST_F(IndicatorTest, MarksOnlyTargetsNearAndAheadOfTheNoseAndInTheCamerasView) {
    struct Case { Vector3 cameraAt; Vector3 targetAt; bool marked; };
    // Distance and angle are measured at the aircraft, not at the camera. The cases close in on
    // the limits from both sides: 700 is marked and 900 is not, 40 degrees off the nose is marked
    // and 50 is not. The last two keep the target in place and move only the camera.
    const Case cases[] = {
        {{0.f, 0.f, -10.f}, {0.f, 0.f, 700.f}, true},
        {{0.f, 0.f, -10.f}, {0.f, 0.f, 900.f}, false},
        {{0.f, 0.f, -10.f}, offNose(40.f, 300.f), true},
        {{0.f, 0.f, -10.f}, offNose(50.f, 300.f), false},
        {{0.f, 0.f, -10.f}, {0.f, 0.f, -100.f}, false},
        // Ahead of the nose but far off to the side of a camera standing aside.
        {{-200.f, 0.f, 50.f}, {40.f, 0.f, 100.f}, false},
        {{-20.f, 0.f, -10.f}, {40.f, 0.f, 100.f}, true},
    };
    // One enemy is moved from case to case, so at most one mark can be drawn in a frame.
    GameObject& enemy = target({});
    for (const Case& c : cases) {
        camera->transform().setPosition(c.cameraAt);
        enemy.transform().setPosition(c.targetAt);
        frames(1);
        EXPECT_EQ(drawn(mark).size(), c.marked ? 1u : 0u) << c.targetAt.x << " " << c.targetAt.z;
    }
}

TEST_F(IndicatorTest, AMarkIsCentredOnTheTargetsProjectionWithYFlipped) {
    GameObject& ground = target({30.f, -20.f, 200.f}, "Ground");
    frames(1);
    // Screen points count y from the bottom and the Gui from the top, hence 720 - p.y below. The
    // 12 is half of the 24-pixel picture.
    const Vector3 p = camera->worldToScreenPoint(ground.transform().position());
    auto marks = drawn(groundMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0].rect.x, p.x - 12.f);
    EXPECT_FLOAT_EQ(marks[0].rect.y, 720.f - p.y - 12.f);
    EXPECT_GT(p.x, 540.5f);  // right of centre
    EXPECT_GT(marks[0].rect.y, 348.f);  // below centre on the top-down HUD
    EXPECT_TRUE(drawn(mark).empty());
}

TEST_F(IndicatorTest, HiddenOrShotDownTargetsAndAHiddenHudDrawNothing) {
    GameObject& enemy = target({0.f, 0.f, 300.f});
    frames(1);
    EXPECT_EQ(drawn(mark).size(), 1u);
    enemy.setActive(false);
    frames(1);
    EXPECT_TRUE(drawn(mark).empty());

    enemy.setActive(true);
    hud->Show = false;
    frames(1);
    // The whole command list is empty, so Show = false hides the crosshair as well as the marks.
    EXPECT_TRUE(engine.gui().commands().empty());

    // A tag without a picture gets no marks.
    hud->Show = true;
    // TargetTag still has two entries, so the index of Ground now lies past the end of NavTexture.
    // The enemy, active again, accounts for the one mark.
    hud->NavTexture = {mark};
    target({0.f, 0.f, 300.f}, "Ground");
    frames(1);
    EXPECT_EQ(drawn(mark).size(), 1u);
}

TEST_F(IndicatorTest, ThePrimaryCockpitCameraSwitchesToTheCockpitCrosshair) {
    // The fixture's camera, aircraft and hud belong to the scene left behind here, so from now on
    // the test uses only its own objects.
    engine.openEmptyScene();
    GameObject& chase = GameObject::create("chase");
    chase.tag = "MainCamera";
    chase.addComponent<Camera>();
    // The cameras are added after the Indicator, yet both must be in its list. The construction
    // bracket lets the whole aircraft be put together first.
    engine.beginConstruction();
    GameObject& plane = GameObject::create("plane");
    auto& cockpitHud = plane.addComponent<Indicator>();
    cockpitHud.Crosshair = crosshair;
    cockpitHud.Crosshair_in = cockpitCrosshair;
    auto& seat = GameObject::create("seat", &plane.transform()).addComponent<Camera>();
    auto& tail = GameObject::create("tail", &plane.transform()).addComponent<Camera>();
    seat.setEnabled(false);
    tail.setEnabled(false);
    engine.endConstruction();
    ASSERT_EQ(cockpitHud.CockpitCamera.size(), 2u);
    frames(1);
    EXPECT_EQ(cockpitHud.Mode, NavMode::Third);

    seat.setEnabled(true);
    frames(1);
    EXPECT_EQ(cockpitHud.Mode, NavMode::Cockpit);
    EXPECT_EQ(drawn(cockpitCrosshair).size(), 1u);
    EXPECT_TRUE(drawn(crosshair).empty());

    seat.setEnabled(false);
    // The tail camera is the second in the list. Only the first one counts as the cockpit view, so
    // the mode stays Third and the outside crosshair is drawn.
    tail.setEnabled(true);
    frames(1);
    EXPECT_EQ(cockpitHud.Mode, NavMode::Third);
    EXPECT_EQ(drawn(crosshair).size(), 1u);
}
