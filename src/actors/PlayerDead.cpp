#include "actors/PlayerDead.h"

#include "actors/GameManager.h"
#include "mission/GameManager.h"
#include "platform/core/SceneManager.h"

namespace {
// Long enough to see the wreck before the failure screen.
constexpr float failDelay = 2.f;
} // namespace

void PlayerDead::OnDead(engine::GameObject* killer) {
    if (auto* game = engine::findObjectOfType<GameManager>()) game->GameOver();
    FlightOnDead::OnDead(killer);
    if (my::GameManager* level = my::GameManager::instance.get()) level->levelFailed(failDelay);
}
