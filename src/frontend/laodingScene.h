#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

#include <memory>

namespace engine {
class Image;
}

// A progress loading screen: its bar follows the background load, and the scene
// is let in as soon as the load is ready.
class laodingScene : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _LoadingBar;
    int LoadingSceneIndex = 0;
    std::shared_ptr<engine::AsyncOperation> AsyOp;

    // The screen starts when its object is first activated.
    void awake() override;

private:
    engine::Sequence LoadScene();
};
