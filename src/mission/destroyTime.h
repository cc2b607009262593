#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ifFirstTime;

// On the demo camera: hands the flight back when the demo is over, then goes.
class destroyTime : public engine::Behaviour {
public:
    float timeD = 0.f;  // seconds the demo camera stays after the end
    engine::Ref<ifFirstTime> mIfFiresttime;

    void hideMe();
};
