/*
 * Collects its sibling components, then adds the HUD's cockpit cameras to the scene's camera set.
 */
#include "actors/PlayerManager.h"

#include "actors/FlightView.h"
#include "actors/Indicator.h"
#include "actors/PlayerController.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"

void PlayerManager::awake() {
    Indicate = getComponent<Indicator>();
    PlayerControl = getComponent<PlayerController>();
}

// This waits for start because Indicator fills its camera list in awake.
void PlayerManager::start() {
    auto* view = engine::findObjectOfType<FlightView>();
    if (!view || !Indicate) return;
    for (const auto& camera : Indicate->CockpitCamera)
        if (camera) view->AddCamera(camera->gameObject());
}
