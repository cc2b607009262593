/*
 * Draws a crosshair and target marks in the GUI pass, using the view mode that update works out
 * from the primary cockpit camera's switch. A target passes two tests: DrawNavEnemy checks its
 * angle and distance from the aircraft, then DrawTargetLockon checks that the camera faces it
 * before projecting it to the screen. Tags and textures are paired by index.
 */
#include "actors/Indicator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

using namespace engine;

namespace {
constexpr float noseCone = 0.7f;    // about 45.6 degrees off the nose
constexpr float cameraCone = 0.5f;  // 60 degrees off the view

// Top-left corner that centres a picture on a point, in whole pixels as the HUD was laid out.
Rect centredOn(float x, float y, const Texture& picture) {
    // Integer halves: a picture 65 wide is shifted left by 32, not 32.5.
    const int w = picture.width();
    const int h = picture.height();
    return {x - static_cast<float>(w / 2), y - static_cast<float>(h / 2), static_cast<float>(w),
            static_cast<float>(h)};
}

// Cosine of the angle off the forward axis: 1 dead ahead, 0 abeam, negative behind.
float facing(const Transform& from, Vector3 point) {
    return Vector3::dot((point - from.position()).normalized(), from.forward());
}
} // namespace

void Indicator::awake() {
    // A list filled beforehand is kept as it is.
    if (!CockpitCamera.empty()) return;
    for (Camera* camera : getComponentsInChildren<Camera>())
        if (camera->isActiveAndEnabled()) CockpitCamera.emplace_back(camera);
}

void Indicator::update() {
    // Nothing renders during the frame update, so the main camera is the one to place marks with.
    if (!CurrentCamera) CurrentCamera = Camera::current();
    // Set anew each frame, so a None written from outside lasts only until the next update; Show
    // is the switch that stays.
    Mode = inCockpit() ? NavMode::Cockpit : NavMode::Third;
}

bool Indicator::inCockpit() const {
    const auto primary = static_cast<size_t>(PrimaryCameraIndex);
    // A negative index turns into a huge size_t and fails the range test, which gives the outside
    // view.
    return primary < CockpitCamera.size() && CockpitCamera[primary] && CockpitCamera[primary]->enabled();
}

void Indicator::onGui(Gui& gui) {
    if (!Show || Mode == NavMode::None) return;
    gui.color = Color{1.f, 1.f, 1.f, Alpha};
    drawCrosshair(gui);
    DrawNavEnemy();
}

void Indicator::drawCrosshair(Gui& gui) const {
    const bool cockpit = Mode == NavMode::Cockpit;
    const TexturePtr& picture = cockpit ? Crosshair_in : Crosshair;
    if (!picture) return;
    const Vector2 offset = cockpit ? CrosshairOffset_in : CrosshairOffset;
    const int halfWidth = Screen::width() / 2;
    const int halfHeight = Screen::height() / 2;
    gui.drawTexture(centredOn(static_cast<float>(halfWidth) + offset.x, static_cast<float>(halfHeight) + offset.y,
                              *picture),
                    picture);
}

void Indicator::DrawNavEnemy() {
    // The shorter list sets the count, so a tag without a texture gets no mark.
    const size_t marks = std::min(TargetTag.size(), NavTexture.size());
    for (size_t i = 0; i < marks; ++i)
        for (GameObject* target : GameObject::findGameObjectsWithTag(TargetTag[i])) {
            const Vector3 at = target->transform().position();
            if (facing(transform(), at) >= noseCone && Vector3::distance(transform().position(), at) < DistanceSee)
                DrawTargetLockon(target->transform(), static_cast<int>(i));
        }
}

void Indicator::DrawTargetLockon(const Transform& target, int tagIndex) {
    const auto index = static_cast<size_t>(tagIndex);
    if (!CurrentCamera || index >= NavTexture.size() || !NavTexture[index]) return;
    // A point behind the camera can still project to screen coordinates, so this test comes first.
    if (facing(CurrentCamera->transform(), target.position()) <= cameraCone) return;
    const Vector3 p = CurrentCamera->worldToScreenPoint(target.position());
    // Screen points count y up and the Gui counts it down: on 720 lines, 700 becomes 20.
    Engine::current().gui().drawTexture(centredOn(p.x, static_cast<float>(Screen::height()) - p.y, *NavTexture[index]),
                                        NavTexture[index]);
}
