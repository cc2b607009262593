#pragma once

#include "platform/core/Behaviour.h"

// A hint that hides itself again timee seconds after each time it shows.
class INDICATION : public engine::Behaviour {
public:
    float timee = 2.f;

    void hide();

protected:
    void onEnable() override;
};
