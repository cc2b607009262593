#pragma once

#include <memory>
#include <string>

namespace engine {

// A scene loading in the background. Progress stops at exactly 0.9 while
// activation is held; the scene switches in once it is allowed. A load that
// cannot start is done at once and says why in `error`.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int buildIndex = -1;
    std::string error;

    bool failed() const { return !error.empty(); }

    static std::shared_ptr<AsyncOperation> failedWith(std::string error) {
        auto operation = std::make_shared<AsyncOperation>();
        operation->isDone = true;
        operation->error = std::move(error);
        return operation;
    }
};

} // namespace engine
