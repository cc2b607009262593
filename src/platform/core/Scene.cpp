/*
 * Owns a scene's objects in one flat vector, where each object remembers its index so that taking
 * it out needs no search. Adding and taking both note a scene change, which makes remembered scans
 * walk again.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneChanges.h"

namespace engine {

Scene::~Scene() {
    // Children first, so no object outlives its parent's transform.
    while (!objects_.empty()) objects_.pop_back();
}

std::vector<GameObject*> Scene::rootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent()) roots.push_back(object.get());
    return roots;
}

GameObject& Scene::add(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    SceneChanges::note();
    return *objects_.back();
}

// Ownership passes to the caller. Taking B from A, B, C, D leaves A, D, C with D's index set to 1,
// so vector order is not kept.
std::unique_ptr<GameObject> Scene::take(GameObject& object) {
    size_t index = object.sceneIndex_;
    std::unique_ptr<GameObject> taken = std::move(objects_[index]);
    // Swap-remove keeps destruction of many objects linear.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    SceneChanges::note();
    return taken;
}

} // namespace engine
