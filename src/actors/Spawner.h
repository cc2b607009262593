#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

#include <string>

// Keeps ambient objects (clouds, birds) around a point, one new one every few frames.
class Spawner : public engine::Behaviour {
public:
    engine::Prefab Objectman;
    // The tag the template's copies carry; they are counted by it.
    std::string ObjectmanTag;
    float timeSpawn = 0.f;   // frames since the last spawn
    int timeSpawnMax = 0;    // 0 or less: every 10 frames
    float enemyCount = 0.f;
    int radian = 0;

protected:
    void start() override;
    void update() override;

private:
    int framesBetweenSpawns() const;
    void spawn() const;
};
