/*
 * Polls the shared clock each frame and reports an expired countdown to GameManager, but only
 * while the timer is not paused.
 */
#include "mission/TimesUpWatch.h"

#include "mission/GameManager.h"
#include "mission/TimeManager.h"

void TimesUpWatch::update() {
    TimeManager* clock = TimeManager::instance.get();
    my::GameManager* manager = my::GameManager::instance.get();
    if (called_ || !clock || !manager || TimeManager::isTimerPaused || clock->timeCounter > 0.f) return;
    // The counter stays at or below zero from here on, so without this flag the call could repeat
    // every frame.
    called_ = true;
    manager->timesUpNow();
}
