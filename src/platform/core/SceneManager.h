#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
public:
    // Switches at the end of the frame.
    static void loadScene(int buildIndex);
    static void loadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static Scene& activeScene();
    static int sceneCountInBuildSettings();
    // -1 when no scene of the build has that name.
    static int buildIndexOf(std::string_view name);
};

// Keeps a root object (and its children) through every later scene load.
void dontDestroyOnLoad(GameObject& object);

// Every loaded scene, the persistent one last.
std::vector<Scene*> loadedScenes();

// Components of active objects in every loaded scene.
template <class T>
std::vector<T*> findObjectsOfType() {
    std::vector<T*> found;
    for (Scene* scene : loadedScenes())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyPending())
                for (T* component : object->template getComponents<T>()) found.push_back(component);
    return found;
}

template <class T>
T* findObjectOfType() {
    for (Scene* scene : loadedScenes())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyPending())
                if (T* component = object->template getComponent<T>()) return component;
    return nullptr;
}

} // namespace engine
