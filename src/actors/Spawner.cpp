/*
 * Counts the tagged objects each frame and adds one copy of the template when there are too few
 * and enough frames have passed.
 */
#include "actors/Spawner.h"

#include "actors/RandomPick.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {
constexpr int defaultFrames = 10;
constexpr float spawnHeight = 20.f;
constexpr int minWidth = 5;
constexpr int maxWidth = 19;
} // namespace

// The marker is only for placing the spawner in the scene.
void Spawner::start() {
    if (auto* renderer = getComponent<MeshRenderer>()) renderer->setEnabled(false);
}

void Spawner::update() {
    const auto present = static_cast<float>(GameObject::findGameObjectsWithTag(ObjectmanTag).size());
    // Runs on while the scene is full, so a lost object may be replaced at once instead of after a
    // new wait.
    timeSpawn += 1.f;
    if (!Objectman || enemyCount <= present || timeSpawn < static_cast<float>(framesBetweenSpawns())) return;
    spawn();
    timeSpawn = 0.f;
}

int Spawner::framesBetweenSpawns() const { return timeSpawnMax <= 0 ? defaultFrames : timeSpawnMax; }

void Spawner::spawn() const {
    // A radian of 5 gives whole offsets from -5 to 4 on x and z, always 20 above the spawner.
    const Vector3 spot{static_cast<float>(randomSquareOffset(radian)), spawnHeight,
                       static_cast<float>(randomSquareOffset(radian))};
    Transform& copy = instantiate(Objectman, transform().position() + spot, Quaternion::identity()).transform();
    const float across = copy.localScale().x;
    // Only the width varies: a template with x scale 2 may become 12 by 2 by 2, its own y and z
    // scales being replaced.
    copy.setLocalScale({static_cast<float>(Random::range(minWidth, maxWidth)), across, across});
}
