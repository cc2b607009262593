#include "actors/PlayerDead.h"

#include "actors/GameManager.h"
#include "actors/LevelFailure.h"
#include "game/Seam.h"
#include "platform/core/SceneManager.h"

namespace {
// Long enough to see the wreck before the failure screen.
constexpr float failDelay = 2.f;
} // namespace

void PlayerDead::OnDead(engine::GameObject* killer) {
    if (auto* game = engine::findObjectOfType<GameManager>()) game->GameOver();
    FlightOnDead::OnDead(killer);
    Seam<LevelFailure>::call(&LevelFailure::levelFailed, failDelay);
}
