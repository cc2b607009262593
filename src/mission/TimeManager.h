#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <memory>
#include <string>

class gameEmpire;

namespace engine {
class AudioSource;
class Text;
}

// The level's countdown: shows the time left, ticks near the end, and turns the
// time left into the flight's star rating.
class TimeManager : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<TimeManager>> instance;
    static engine::Static<bool> isTimerPaused;
    static engine::Static<float> maxTime;

    bool freeMode = false;
    std::shared_ptr<const gameEmpire> mgameEmpire;
    engine::Ref<engine::Text> timeText;
    bool timeDown = false;
    engine::Ref<engine::AudioSource> tickSound;
    float tickSoundStartAt = 0.f;
    float timeCounter = 0.f;
    std::string str;

    int givingStars() const;
    static void updatePlayerCash(int cashEarnd);
    std::string timeFormater(float time);
    void timeDownSound();

    void awake() override;
    void start() override;
    void update() override;

private:
    void countDown();
    void startTickIfShort();
    void showTime();
    void showLabel(const std::string& text);
};
