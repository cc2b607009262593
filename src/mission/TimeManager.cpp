/*
 * Runs the level clock: start picks the limit, update moves timeCounter by the frame time and
 * rewrites the label, and givingStars compares what is left with maxTime. The pause flag and the
 * limit are static, so other classes read them without the instance. A normal level stands still
 * until something outside clears isTimerPaused; free mode clears it in start and counts up from 1
 * second.
 */
#include "mission/TimeManager.h"

#include "game/ListEntry.h"
#include "mission/PlayerPositionManager.h"
#include "game/StoredKeys.h"
#include "game/gameEmpire.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/SaturatingAdd.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace engine;

Static<Ref<TimeManager>> TimeManager::instance;
Static<bool> TimeManager::isTimerPaused = true;
Static<float> TimeManager::maxTime = 120.f;

namespace {
// Two digits like "{0:D2}": a negative component keeps its sign in front.
std::string twoDigits(int64_t value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    // The sign is added after the padding, so -5 gives "-05".
    return value < 0 ? "-" + digits : digits;
}
} // namespace

void TimeManager::awake() {
    // A second clock removes itself and leaves the first one registered.
    if (instance) {
        destroy(this);
        return;
    }
    instance = this;
}

void TimeManager::start() {
    if (freeMode) {
        maxTime = 1.f;
        isTimerPaused = false;
    } else if (const int* limit = mgameEmpire ? entryAt(mgameEmpire->levelTimes, PlayerPositionManager::currentLevel)
                                              : nullptr) {
        maxTime = static_cast<float>(*limit);
    }
    // When no limit is found for the level, maxTime keeps the value it already had, 120 at first.
    timeCounter = maxTime;
}

void TimeManager::update() {
    if (isTimerPaused) return;
    if (freeMode) {
        timeCounter += Time::deltaTime();
        showTime();
        return;
    }
    countDown();
}

void TimeManager::countDown() {
    timeCounter -= Time::deltaTime();
    showTime();
    startTickIfShort();
    // Running out only changes the label; the level goes on.
    if (timeCounter <= 0.f) showLabel("Time's UP");
}

// Goes by the level's whole limit, not the time left: a maxTime below tickSoundStartAt ticks once
// a second from the first counted frame on. The timeDown flag keeps later frames from scheduling
// the repeat again.
void TimeManager::startTickIfShort() {
    if (timeDown || maxTime >= tickSoundStartAt) return;
    timeDown = true;
    invokeRepeating(&TimeManager::timeDownSound, 1.f, 1.f);
}

void TimeManager::showTime() { showLabel(timeFormater(timeCounter)); }

void TimeManager::showLabel(const std::string& text) {
    timeText->text = text;
}

std::string TimeManager::timeFormater(float time) {
    // A time span to the nearest millisecond; each component is truncated.
    const int64_t ms = std::llround(static_cast<double>(time) * 1000.0);
    // For example 125.4 s is 125400 ms, which gives 0 hours, 2 minutes and 5 seconds: "00:02:05".
    // Hours wrap at 24.
    const int64_t hours = ms / 3'600'000 % 24;
    const int64_t minutes = ms / 60'000 % 60;
    const int64_t secs = ms / 1000 % 60;
    str = twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
    return str;
}

// With a limit of 120 s, more than 60 s left gives three stars, more than 30 s gives two, and
// exactly 30 s or less gives one.
int TimeManager::givingStars() const {
    if (timeCounter > maxTime * 50.f / 100.f) return 3;
    if (timeCounter > maxTime * 25.f / 100.f) return 2;
    return 1;
}

void TimeManager::updatePlayerCash(int cashEarnd) {
    // A missing entry counts as 0, and the sum stops at the int limit instead of wrapping round.
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH,
                        saturatingAdd(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0), cashEarnd));
}

void TimeManager::timeDownSound() {
    tickSound->play();
}
