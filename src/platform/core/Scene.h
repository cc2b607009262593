#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: it owns its objects, roots and children alike.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> rootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Pictures a second the window shows at most while this scene is active; 0 leaves it
    // to the display's refresh. A screen whose only motion is a slow backdrop needs few.
    int frameRateCap = 0;

private:
    friend class Engine;
    friend class GameObject;
    GameObject& add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> take(GameObject& object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

} // namespace engine
