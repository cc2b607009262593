#pragma once

namespace engine {

// A scene loading in the background. Progress stops at exactly 0.9 while
// activation is held; the scene switches in once it is allowed.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int buildIndex = -1;
};

} // namespace engine
