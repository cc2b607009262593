#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class ScrollSnap;
}

// Turns the carousel on its own object to the next page every five seconds.
class ChangeMyScreen : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollSnap> scrool;
    int limit = 0;  // index of the last page

    void ChangeIndex();
    void start() override;
};
