#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

// A checkpoint to fly through; the last one can end the level on its own.
class checkPoint : public engine::Behaviour {
public:
    bool IsLastCheckPoint = false;
    engine::Ref<engine::GameObject> nextActiveObject;  // normally the next checkpoint
    std::string playerTag;

    void levelComplete();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void passLast();
};
