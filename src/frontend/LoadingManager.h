#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

// A timed loading screen: its bars fill on time alone while the next scene loads
// behind it, and the scene is let in only after five more seconds.
class LoadingManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> LoadingBars;
    int LoadingSceneIndex = 0;
    float wait = 1.f;  // seconds a bar takes from empty to full
    std::shared_ptr<engine::AsyncOperation> AsyOp;

    // The screen starts when its object is first activated.
    void awake() override;
    void update() override;

private:
    engine::Sequence LoadingSequence();
};
