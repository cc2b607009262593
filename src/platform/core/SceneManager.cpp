/*
 * Passes scene requests to the current engine, turning names into build indexes first. An unknown
 * name is logged as an error; the plain load then stops, while the async load returns a failed
 * operation.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

void SceneManager::loadScene(int buildIndex) { Engine::current().requestSceneLoad(buildIndex); }

namespace {
// Returns the message it logs, so the async overload can put the same text in its failed
// operation.
std::string notInBuild(std::string_view name) {
    std::string error = "Scene '" + std::string(name) + "' is not in the build settings";
    Log::error(error);
    return error;
}
} // namespace

void SceneManager::loadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        notInBuild(name);
        return;
    }
    loadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    return Engine::current().requestSceneLoadAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) return AsyncOperation::failedWith(notInBuild(name));
    return loadSceneAsync(index);
}

Scene& SceneManager::activeScene() { return Engine::current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return int(Engine::current().buildSettings().size()); }

// The first match wins when scenes share a name. Unnamed scenes are skipped, so looking up an
// empty name gives -1.
int SceneManager::buildIndexOf(std::string_view name) {
    const auto& scenes = Engine::current().buildSettings();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (!scenes[i].name.empty() && scenes[i].name == name) return int(i);
    return -1;
}

// Moves the topmost ancestor, so passing a child keeps its whole hierarchy.
void dontDestroyOnLoad(GameObject& object) {
    Engine::current().moveToPersistentScene(object.transform().root().gameObject());
}

std::vector<Scene*> loadedScenes() { return Engine::current().loadedScenes(); }

} // namespace engine
