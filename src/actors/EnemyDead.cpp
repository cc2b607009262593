/*
 * Adds ScoreAdd to the game's score on death, provided the killer carries a PlayerManager.
 */
#include "actors/EnemyDead.h"

#include "actors/GameManager.h"
#include "actors/PlayerManager.h"
#include "platform/core/SceneManager.h"

void EnemyDead::OnDead(engine::GameObject* killer) {
    if (!killer || !killer->getComponent<PlayerManager>()) return;
    if (auto* game = engine::findObjectOfType<GameManager>()) game->AddScore(ScoreAdd);
}
