#pragma once

#include "platform/core/Behaviour.h"

// The splash screen: the main menu follows after four seconds.
class SplashManager : public engine::Behaviour {
public:
    void startGame();
    void start() override;
};
