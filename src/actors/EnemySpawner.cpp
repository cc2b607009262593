/*
 * Spawns enemies around itself at intervals while fewer than enemyCount carry the tag. start draws
 * the first template and starts the clock; when due agrees, update restarts the clock, spawns the
 * drawn template and draws the next.
 */
#include "actors/EnemySpawner.h"

#include "actors/RandomPick.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace engine;

void EnemySpawner::start() {
    drawNextTemplate();
    // The first enemy also waits the full timeSpawn.
    timetemp = Time::time();
}

void EnemySpawner::update() {
    if (!Enabled || !due()) return;
    timetemp = Time::time();
    spawn();
    drawNextTemplate();
}

// Enemies shot down are inactive and no longer found by tag, so they get replaced.
bool EnemySpawner::due() const {
    const auto alive = GameObject::findGameObjectsWithTag(Tag).size();
    return !Objectman.empty() && static_cast<int>(alive) < enemyCount && Time::time() > timetemp + timeSpawn;
}

void EnemySpawner::spawn() {
    const Vector3 spot{static_cast<float>(randomSquareOffset(radius)), 0.f,
                       static_cast<float>(randomSquareOffset(radius))};
    GameObject& enemy = instantiate(Objectman[static_cast<size_t>(indexSpawn)], transform().position() + spot,
                                    Quaternion::identity());
    // due counts by tag, so the copy needs it to count toward enemyCount.
    enemy.tag = Tag;
}

void EnemySpawner::drawNextTemplate() {
    indexSpawn = Objectman.empty() ? 0 : Random::range(0, static_cast<int>(Objectman.size()) - 1);
}
