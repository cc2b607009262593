// A scene that uses everything the desktop renderer draws — textured and plain
// meshes under a sun, fog, the sky, two cameras, particles, UI images, filled
// bars, text and Gui commands — played in a window for the screenshot test.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace engine;

namespace {

// Each call makes a new Material, so changing the look of one object leaves the others as they
// were.
MaterialPtr material(Color color, TexturePtr texture = nullptr, Vector2 tiling = Vector2::one()) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->mainTexture = std::move(texture);
    m->mainTextureScale = tiling;
    return m;
}

// Position is local to a parent when there is one and in world space otherwise. The angles are
// always set as local ones, which for an object without a parent are the same as world angles.
GameObject& place(const std::string& name, MeshPtr mesh, MaterialPtr look, Vector3 position,
                  Vector3 angles = {}, Transform* parent = nullptr) {
    GameObject& object = GameObject::create(name, parent);
    if (parent)
        object.transform().setLocalPosition(position);
    else
        object.transform().setPosition(position);
    object.transform().setLocalEulerAngles(angles);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(look);
    return object;
}

TexturePtr checker(Color a, Color b, int cells) {
    auto texture = std::make_shared<Texture>(cells * 8, cells * 8, "checker");
    // Each cell is a square of 8 texels, and neighbouring cells differ in the parity of x + y, so
    // the corner cell (0, 0) takes colour b.
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) texture->fillRect(x * 8, y * 8, 8, 8, (x + y) % 2 ? a : b);
    return texture;
}

void buildWorld() {
    RenderSettings::fogEnabled = true;
    RenderSettings::fogDensity = 0.006f;
    GameObject& sun = GameObject::create("Sun");
    // The pitch of 45 tips the sun's forward axis half downwards, and the yaw of -35 turns it
    // towards negative x.
    sun.transform().setEulerAngles({45.f, -35.f, 0.f});
    sun.addComponent<Light>();

    place("Ground", Mesh::plane(800.f, 800.f, 20.f),
          material(Color::white(), checker(Color::rgb8(86, 140, 70), Color::rgb8(98, 152, 78), 8), {40.f, 40.f}),
          {0.f, 0.f, 0.f});
    // Each piece standing on the ground is placed half its height up, here 0.05 for a height of
    // 0.1. The stripes are 0.12 high and so rise 0.02 above the runway, which keeps the two top
    // faces from lying in one plane and flickering.
    place("Runway", Mesh::box({16.f, 0.1f, 300.f}), material(Color::rgb8(60, 62, 66)), {0.f, 0.05f, 100.f});
    for (int i = 0; i < 12; ++i)
        place("Stripe", Mesh::box({1.f, 0.12f, 8.f}), material(Color::rgb8(235, 235, 225)),
              {0.f, 0.06f, float(i) * 25.f - 20.f});
    place("Hangar", Mesh::box({24.f, 10.f, 18.f}), material(Color::rgb8(150, 156, 168)), {-26.f, 5.f, 20.f});
    place("Tower", Mesh::cylinder(2.f, 16.f, 24), material(Color::rgb8(220, 220, 230)), {22.f, 8.f, 5.f});
    // The colour's alpha of 0.45 goes together with the transparent flag, which is set through the
    // renderer that place has just added. The material belongs to this sphere alone, so nothing
    // else turns transparent.
    place("Glass", Mesh::sphere(3.f, 24), material(Color(0.5f, 0.8f, 1.f, 0.45f)), {22.f, 18.f, 5.f})
        .getComponent<MeshRenderer>()->material->transparent = true;

    // An empty object carries the pose and the parts hang under it, so one rotation tilts the
    // whole aircraft: nose up by 8 degrees, turned 20 towards positive x and leaning 12 to the
    // same side.
    GameObject& plane = GameObject::create("Aircraft");
    plane.transform().setPosition({0.f, 3.f, 0.f});
    plane.transform().setEulerAngles({-8.f, 20.f, -12.f});
    Transform* body = &plane.transform();
    // Cylinders stand upright along y, as the tower does, so a pitch of 90 lays this one along the
    // aircraft's z axis.
    place("Fuselage", Mesh::cylinder(0.9f, 9.f, 24), material(Color::rgb8(210, 40, 40)), {}, {90.f, 0.f, 0.f}, body);
    place("Wing", Mesh::box({12.f, 0.25f, 2.2f}), material(Color::rgb8(240, 240, 240)), {0.f, 0.f, 0.5f}, {}, body);
    place("Tail", Mesh::box({4.f, 0.2f, 1.2f}), material(Color::rgb8(240, 240, 240)), {0.f, 0.3f, -4.f}, {}, body);
    place("Fin", Mesh::box({0.2f, 2.f, 1.4f}), material(Color::rgb8(210, 40, 40)), {0.f, 1.2f, -4.f}, {}, body);
    place("Canopy", Mesh::sphere(0.8f, 16), material(Color::rgb8(40, 60, 90)), {0.f, 0.7f, 1.5f}, {}, body);

    for (int row = 0; row < 10; ++row)
        for (int side : {-1, 1}) {
            // The remainder staggers the rows at 30, 36 and 42 units from the centre line. Row 4
            // has remainder 1, so its trees stand at x -36 and 36 and at z 40 + 180 = 220.
            Vector3 at{float(side) * (30.f + float(row % 3) * 6.f), 0.f, 40.f + float(row) * 45.f};
            place("Trunk", Mesh::cylinder(0.5f, 4.f, 10), material(Color::rgb8(110, 80, 50)), at + Vector3{0, 2, 0});
            place("Crown", Mesh::sphere(3.f, 16), material(Color::rgb8(40, 110, 50)), at + Vector3{0, 6, 0});
        }

    GameObject& smoke = GameObject::create("Smoke");
    // The hangar's roof is at y 10, so the smoke starts one unit above it. The pitch of -90 in the
    // next line turns the emitter's forward axis straight up.
    smoke.transform().setPosition({-26.f, 11.f, 24.f});
    smoke.transform().setEulerAngles({-90.f, 0.f, 0.f});
    auto& particles = smoke.addComponent<ParticleSystem>();
    particles.startColor = Color(0.85f, 0.85f, 0.9f, 0.8f);
    particles.startSize = 3.f;
    particles.rate = 30.f;
    particles.speed = 4.f;
    particles.startLifetime = 3.f;
}

void buildCameras() {
    GameObject& main = GameObject::create("Main Camera");
    main.tag = "MainCamera";
    main.transform().setPosition({9.f, 7.f, -16.f});
    // The direction is worked out from where the camera stands, so the position must be set first.
    main.transform().lookAt(Vector3{0.f, 3.f, 6.f});
    main.addComponent<Camera>();

    GameObject& top = GameObject::create("Map Camera");
    top.transform().setPosition({0.f, 120.f, 60.f});
    // A pitch of 90 looks straight down and leaves positive z at the top of the picture, so the
    // runway runs up the map.
    top.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& camera = top.addComponent<Camera>();
    camera.depth = 1.f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::rgb8(20, 30, 50);
    // The inset takes 0.22 by 0.33 of the window, about 282 by 238 pixels at 1280 by 720, and ends
    // at 0.98 and 0.95, just short of the edges.
    camera.viewport = {0.76f, 0.62f, 0.22f, 0.33f};
}

// The anchor is a fraction of the parent's rectangle and the position an offset from that point.
// The returned rectangle lets the caller add components or use it as the parent of further
// elements.
RectTransform& uiElement(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::create(name, &parent);
    return object.addComponent<RectTransform>().setRect(anchor, position, size);
}

void buildInterface() {
    GameObject& canvasObject = GameObject::create("Canvas");
    // The canvas needs its own rectangle, because the elements under it are anchored to their
    // parent's.
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<Canvas>();
    Transform& root = canvasObject.transform();

    // Anchored to the middle of the top edge and moved down by 36, half its height of 72, so the
    // bar touches the top of the window.
    auto& bar = uiElement("Title Bar", root, {0.5f, 1.f}, {0.f, -36.f}, {1280.f, 72.f});
    bar.gameObject().addComponent<Image>().color = Color(0.05f, 0.08f, 0.12f, 0.7f);
    // The centre is 260 from the bar's left edge and the width is 480, so the text area begins 20
    // in from that edge.
    auto& title = uiElement("Title", bar.transform(), {0.f, 0.5f}, {260.f, 0.f}, {480.f, 60.f});
    auto& titleText = title.gameObject().addComponent<Text>();
    titleText.text = "Render showcase";
    titleText.fontSize = 36;
    titleText.alignment = TextAnchor::MiddleLeft;

    auto& back = uiElement("Fuel Back", root, {0.f, 0.f}, {220.f, 50.f}, {360.f, 28.f});
    back.gameObject().addComponent<Image>().color = Color(0.f, 0.f, 0.f, 0.6f);
    // Centred in its backing and 8 smaller in both directions, which leaves a border of 4 on each
    // side.
    auto& fill = uiElement("Fuel", back.transform(), {0.5f, 0.5f}, {0.f, 0.f}, {352.f, 20.f});
    auto& fuel = fill.gameObject().addComponent<Image>();
    fuel.color = Color::rgb8(250, 190, 40);
    fuel.type = ImageType::Filled;
    // Draws 0.65 of the image while the rectangle keeps its full size, so the backing shows
    // through in the rest.
    fuel.fillAmount = 0.65f;

    auto& note = uiElement("Briefing", root, {0.5f, 0.f}, {0.f, 120.f}, {560.f, 90.f});
    auto& noteText = note.gameObject().addComponent<Text>();
    noteText.text = "Pass the checkpoints, land on the runway\nand beat the clock.";
    noteText.fontSize = 26;
    noteText.color = Color::rgb8(255, 255, 235);
}

// The HUD's immediate-mode layer: a label and a coloured picture, top-left origin.
class HudLayer : public Behaviour {
public:
    void onGui(Gui& gui) override {
        gui.color = Color::rgb8(120, 255, 140);
        // The title bar covers the top 72 pixels, so the label at 84 sits 12 below it and ends at
        // 114, above the picture at 120.
        gui.label({24.f, 84.f, 400.f, 30.f}, "ALT 312 m   SPD 140 km/h", 22);
        // The colour stays set for whatever is drawn next, so it goes back to white to keep the
        // picture from being tinted green.
        gui.color = Color::white();
        gui.drawTexture({24.f, 120.f, 48.f, 48.f}, badge_);
    }

private:
    // Made once with the component, so onGui does not build a new texture each time it is called.
    TexturePtr badge_ = checker(Color::rgb8(230, 60, 60), Color::rgb8(250, 250, 250), 4);
};

} // namespace

int main(int argc, char** argv) {
    DesktopWindow::RunOptions options;
    // A run without arguments ends by itself after one second.
    options.seconds = 1.f;
    // Stays negative unless --quality is given, in which case the level already in force is left
    // alone.
    int quality = -1;
    // Arguments are taken in pairs of flag and value, with i at 1, 3, 5 and so on; the bound keeps
    // argv[i + 1] a real argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--screenshot") options.screenshot = argv[i + 1];
        else if (flag == "--seconds") options.seconds = std::strtof(argv[i + 1], nullptr);
        else if (flag == "--quality") quality = std::atoi(argv[i + 1]);
        else {
            std::cerr << "usage: render_showcase [--screenshot FILE] [--seconds N] [--quality LEVEL]\n";
            return 2;
        }
    }
    // Created before the engine and so destroyed after it, which keeps the window there while the
    // engine shuts down.
    DesktopWindow window("render showcase", 1280, 720);
    Engine engine;
    // The builders create objects without naming a scene, so one must be open before they run.
    engine.openEmptyScene("showcase");
    if (quality >= 0) QualitySettings::setQualityLevel(quality);
    buildWorld();
    buildCameras();
    buildInterface();
    GameObject::create("HUD").addComponent<HudLayer>();
    // The exit code is 0 for a successful run and 1 for a failed one, apart from the 2 that stands
    // for bad usage.
    return window.run(engine, options) ? 0 : 1;
}
