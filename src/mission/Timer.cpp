/*
 * Counts timeLeft down each frame and splits it into minutes and seconds, while a coroutine copies
 * those two to the label every 0.2 s. Nothing moves before startTimer clears the stop flag. When
 * the clock first runs out with tasks still left, the level fails through GamePlayUIController.
 */
#include "mission/Timer.h"

#include "actors/EnemyCounter.h"
#include "mission/GamePlayUIController.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

Static<Ref<Timer>> Timer::_instance;

namespace {
constexpr float refreshSeconds = 0.2f;

// "{0:0}:{1:00}": whole numbers, rounded half away from zero.
std::string clockText(float minutes, float seconds) {
    std::string secs = std::to_string(std::lround(seconds));
    if (secs.size() < 2) secs.insert(0, 1, '0');
    return std::to_string(std::lround(minutes)) + ":" + secs;
}
} // namespace

void Timer::awake() { _instance = this; }

void Timer::startTimer(float from) {
    stop = false;
    timeLeft = from;
    tick();
    startCoroutine(refreshLabel());
}

void Timer::update() {
    if (!stop) tick();
}

void Timer::tick() {
    timeLeft -= Time::deltaTime();
    minutes = std::floor(timeLeft / 60.f);
    // Capped at 59 because clockText rounds: 59.7 would otherwise show as 60.
    seconds = std::min(std::fmod(timeLeft, 60.f), 59.f);
    // At -0.1 s the floor gives -1 minute, so the clock expires on the first tick below zero, not
    // at exactly 0.
    if (minutes < 0.f) expire();
}

void Timer::expire() {
    minutes = 0.f;
    seconds = 0.f;
    if (RunOnce) return;
    // Set before the checks below, so a first expiry with no tasks left or no UI also uses up the
    // single chance to fail the level.
    RunOnce = true;
    const EnemyCounter* counter = EnemyCounter::_instance.get();
    GamePlayUIController* ui = GamePlayUIController::share.get();
    if (!counter || counter->TaskLeft == 0 || !ui) return;
    ui->TimeOut = true;
    ui->LevelFailMethod();
}

Sequence Timer::refreshLabel() {
    co_await engine::seconds(refreshSeconds);
    while (!stop) {
        if (_TimerLabel) _TimerLabel->text = clockText(minutes, seconds);
        co_await engine::seconds(refreshSeconds);
    }
}
