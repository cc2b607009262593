#pragma once

#include "platform/core/Behaviour.h"

// The level's kill score (not my::GameManager, which runs the level's screens).
class GameManager : public engine::Behaviour {
public:
    int Score = 0;
    int Killed = 0;

    void AddScore(int score);
    void GameOver();

protected:
    void start() override;
};
