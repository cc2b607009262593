#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneChanges.h"

#include <cstdint>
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

// Components of active objects in every loaded scene, object by object.
template <class T>
std::vector<T*> walkObjectsOfType() {
    std::vector<T*> found;
    for (Scene* scene : loadedScenes())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyPending())
                for (T* component : object->template getComponents<T>()) found.push_back(component);
    return found;
}

// The last walk's result while the scenes stay as they were: many callers ask every frame,
// and the walk casts every component of every object.
template <class T>
const std::vector<T*>& rememberedObjectsOfType() {
    static uint64_t walkedAt = 0;
    static std::vector<T*> found;
    if (walkedAt != SceneChanges::count() + 1) {
        found = walkObjectsOfType<T>();
        walkedAt = SceneChanges::count() + 1;
    }
    return found;
}

template <class T>
std::vector<T*> findObjectsOfType() {
    return rememberedObjectsOfType<T>();
}

template <class T>
T* findObjectOfType() {
    const std::vector<T*>& found = rememberedObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace engine
