#include "actors/GameManager.h"

void GameManager::start() {
    Score = 0;
    Killed = 0;
}

void GameManager::AddScore(int score) {
    Score += score;
    ++Killed;
}

// Nothing shows the score yet; the player's death is told here all the same.
void GameManager::GameOver() {}
