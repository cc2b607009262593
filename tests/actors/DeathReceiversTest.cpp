/*
 * Checks what follows a death: an enemy shot down by the player adds to the score, and the
 * player's own death brings up the failed menu. Two classes share a name here: the plain
 * GameManager keeps the score, while my::GameManager runs the level.
 */
#include "ActorScene.h"

#include "actors/DamageManager.h"
#include "actors/EnemyDead.h"
#include "actors/GameManager.h"
#include "actors/PlayerDead.h"
#include "actors/PlayerManager.h"
#include "mission/GameManager.h"

using namespace engine;

namespace {
class DeathReceiversTest : public ActorScene {
protected:
    DeathReceiversTest() {
        score = &GameObject::create("score").addComponent<GameManager>();
        player = &GameObject::create("player");
        player->addComponent<PlayerManager>();
        player->addComponent<DamageManager>();
        player->addComponent<PlayerDead>();
        frames(1);
    }

    GameObject& enemy() {
        GameObject& plane = GameObject::create("enemy");
        plane.addComponent<DamageManager>();
        plane.addComponent<EnemyDead>();
        return plane;
    }

    GameManager* score = nullptr;
    GameObject* player = nullptr;
};
} // namespace

TEST_F(DeathReceiversTest, OnlyKillsByThePlayerScore) {
    GameObject& scenery = GameObject::create("rock");
    GameObject& wingman = GameObject::create("wingman");
    struct Case { GameObject* killer; int score; int killed; };
    // The totals carry over from case to case, since the score object stays while each case gets a
    // new enemy. The first three killers leave them at zero, then two kills by the player give 250
    // and 500.
    const Case cases[] = {{&scenery, 0, 0}, {nullptr, 0, 0}, {&wingman, 0, 0}, {player, 250, 1}, {player, 500, 2}};
    for (const Case& c : cases) {
        GameObject& plane = enemy();
        frames(1);
        hit(plane, 100, c.killer);
        EXPECT_FALSE(plane.activeSelf());
        EXPECT_EQ(score->Score, c.score);
        EXPECT_EQ(score->Killed, c.killed);
    }
}

TEST_F(DeathReceiversTest, ThePlayersDeathFailsTheLevelTwoSecondsLater) {
    // The menu is assigned before construction ends, so the level finds it when it first runs.
    engine.beginConstruction();
    auto& level = GameObject::create("level").addComponent<my::GameManager>();
    level.levelFailedMenu = &GameObject::create("failed");
    engine.endConstruction();
    frames(1);
    ASSERT_FALSE(level.levelFailedMenu->activeSelf());

    hit(*player, 100, &GameObject::create("rock"));
    EXPECT_FALSE(player->activeSelf());
    // The menu is still hidden at 1.9 seconds and open by 2.1. The wait has to outlast the
    // player's object, which is already switched off.
    seconds(1.9f);
    EXPECT_FALSE(level.levelFailedMenu->activeSelf());
    seconds(0.2f);
    EXPECT_TRUE(level.levelFailedMenu->activeSelf());
    // Nothing scores the player's own death.
    EXPECT_EQ(score->Score, 0);
}
