#pragma once

#include "platform/core/GameObject.h"

#include <stdexcept>
#include <string>

// The object at path ("Canvas/Hud/PauseButton"), active or not, under an active root.
inline engine::GameObject& sceneObject(const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::find(path.substr(0, slash));
    engine::Transform* found = root && slash != std::string::npos ? root->transform().find(path.substr(slash + 1))
                                                                  : (root ? &root->transform() : nullptr);
    if (!found) throw std::runtime_error("no object " + path);
    return found->gameObject();
}
