#pragma once

#include "platform/core/Behaviour.h"

// Takes its object away a few seconds after it first shows.
class hideMeAfter : public engine::Behaviour {
public:
    void hide();

protected:
    void start() override;
};
