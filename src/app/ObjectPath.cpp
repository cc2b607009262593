#include "app/ObjectPath.h"

#include "platform/core/SceneManager.h"

namespace app {

engine::GameObject* findObjectAtPath(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::Scene* scene : engine::loadedScenes())
        for (engine::GameObject* root : scene->rootGameObjects()) {
            if (root->name != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Transform::find walks inactive children too, and tries every child of that name.
            if (engine::Transform* found = root->transform().find(path.substr(slash + 1))) return &found->gameObject();
        }
    return nullptr;
}

} // namespace app
