#pragma once

#include "platform/core/Behaviour.h"

// Keeps only the current level's props once the level scene starts.
class LevelOpening : public engine::Behaviour {
public:
    void start() override;
};
