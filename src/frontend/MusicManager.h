#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

// Keeps one music object alive through the menu scenes (build index 5 or less).
class MusicManager : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<MusicManager>> instance;

    void start() override;
    void update() override;
};
