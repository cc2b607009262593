#pragma once

#include "actors/NavMode.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

// The flight HUD: a crosshair for the outside or cockpit view and a mark over every target
// ahead of the aircraft within seeing distance. It also keeps the aircraft's cockpit cameras.
class Indicator : public engine::Behaviour {
public:
    std::vector<std::string> TargetTag;
    std::vector<engine::TexturePtr> NavTexture;  // mark of each TargetTag entry
    engine::TexturePtr Crosshair;
    engine::TexturePtr Crosshair_in;
    engine::Vector2 CrosshairOffset;
    engine::Vector2 CrosshairOffset_in;
    float DistanceSee = 800.f;
    float Alpha = 0.7f;
    std::vector<engine::Ref<engine::Camera>> CockpitCamera;
    int PrimaryCameraIndex = 0;
    bool Show = true;
    NavMode Mode = NavMode::Third;
    engine::Ref<engine::Camera> CurrentCamera;

    void DrawNavEnemy();
    void DrawTargetLockon(const engine::Transform& target, int tagIndex);

protected:
    void awake() override;
    void update() override;
    void onGui(engine::Gui& gui) override;

private:
    bool inCockpit() const;
    void drawCrosshair(engine::Gui& gui) const;
};
