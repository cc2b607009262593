#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

#include <string>
#include <vector>

// Keeps up to enemyCount tagged enemies in the air, one new one every timeSpawn seconds.
class EnemySpawner : public engine::Behaviour {
public:
    bool Enabled = true;
    std::vector<engine::Prefab> Objectman;
    float timeSpawn = 3.f;
    int enemyCount = 10;
    int radius = 10;
    std::string Tag = "Enemy";
    float timetemp = 0.f;
    int indexSpawn = 0;

protected:
    void start() override;
    void update() override;

private:
    bool due() const;
    void spawn();
    void drawNextTemplate();
};
