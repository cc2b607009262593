#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The scenes of a build, by index. A scene is a builder that creates its objects.
struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

using BuildSettings = std::vector<SceneEntry>;

} // namespace engine
