#include "mission/PauseKey.h"

#include "mission/GameManager.h"
#include "mission/TimeManager.h"
#include "platform/input/Input.h"

using namespace engine;

void PauseKey::update() {
    my::GameManager* manager = my::GameManager::instance.get();
    if (!manager || !Input::getKeyDown(KeyCode::Escape)) return;
    if (!TimeManager::isTimerPaused) manager->pauseGame();  // only a running flight pauses, not a briefing or an end screen
}
