/*
 * Compares findObjectsOfType, which may answer from a stored result, with walkObjectsOfType, which
 * serves as the reference. Each entry of a table changes a fresh World in one way after a find has
 * been made, and the next find must equal the walk in content and order. Separate tests cover a
 * find made inside an onEnable hook and one made after an earlier engine has gone.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Probe : Component {};
struct Watcher : Behaviour {
    std::vector<Probe*> seenOnEnable, walkedOnEnable;
    void onEnable() override {
        // Both scans are taken inside the hook, because a stale result could already be corrected
        // by the time the test looks.
        seenOnEnable = findObjectsOfType<Probe>();
        walkedOnEnable = walkObjectsOfType<Probe>();
    }
};

BuildSettings oneScene() {
    return {{"level", [] { GameObject::create("built").addComponent<Probe>(); }}};
}

// A built object and three more with probes, the second a child of the first.
struct World {
    Engine engine{oneScene()};
    GameObject* parent;
    GameObject* child;
    GameObject* loner;
    World() {
        engine.loadSceneNow(0);
        parent = &GameObject::create("parent");
        parent->addComponent<Probe>();
        child = &GameObject::create("child", &parent->transform());
        child->addComponent<Probe>();
        loner = &GameObject::create("loner");
        loner->addComponent<Probe>();
        // The second probe on one object checks that a scan returns components, not objects. It
        // brings the world to five probes: one each on built, parent and child, and two here.
        loner->addComponent<Probe>();
    }
    void tick() { engine.tick(1.f / 60.f); }
    // A find between two steps leaves a result that the next step must not let through.
    void look() {
        (void)findObjectsOfType<Probe>();
        (void)findObjectsOfType<Transform>();
    }
};

template <class T>
void expectTheWalk(const std::string& change) {
    std::vector<T*> walked = walkObjectsOfType<T>();
    // Comparing whole vectors also fixes the order, which findObjectOfType depends on for its
    // first element.
    EXPECT_EQ(findObjectsOfType<T>(), walked) << change;
    EXPECT_EQ(findObjectOfType<T>(), walked.empty() ? nullptr : walked.front()) << change;
}

struct Change {
    std::string name;
    std::function<void(World&)> apply;
};

// Steps that need a frame call look() before tick(), so that a result taken while the destruction
// is still pending is there to go stale. No step ends with a look, which leaves the first find
// after the change to expectTheWalk.
const std::vector<Change> changes = {
    {"bare object made", [](World&) { GameObject::create("new"); }},
    {"object made under a parent", [](World& w) { GameObject::create("new", &w.child->transform()).addComponent<Probe>(); }},
    {"component added", [](World& w) { w.parent->addComponent<Probe>(); }},
    {"object destroy pending", [](World& w) { destroy(*w.loner); }},
    {"parent destroyed, its child with it", [](World& w) { destroy(*w.parent); w.look(); w.tick(); }},
    {"first object destroyed, the last moves into its slot", [](World& w) { destroy(GameObject::find("built")); w.look(); w.tick(); }},
    {"component destroy pending", [](World& w) { destroy(w.loner->getComponent<Probe>()); }},
    {"component destroyed", [](World& w) { destroy(w.loner->getComponent<Probe>()); w.look(); w.tick(); }},
    {"delayed destroy comes due", [](World& w) { destroy(*w.child, 0.01f); w.look(); w.tick(); }},
    {"parent deactivated", [](World& w) { w.parent->setActive(false); }},
    {"parent reactivated", [](World& w) { w.parent->setActive(false); w.look(); w.parent->setActive(true); }},
    {"child moved under an inactive parent", [](World& w) { w.loner->setActive(false); w.look(); w.child->transform().setParent(&w.loner->transform(), false); }},
    {"object kept through loads moves to the last scene", [](World& w) { dontDestroyOnLoad(*w.parent); }},
    {"scene reloaded", [](World& w) { w.engine.loadSceneNow(0); }},
    {"scene loaded at the end of the frame", [](World& w) { SceneManager::loadScene(0); w.tick(); }},
    {"empty scene opened", [](World& w) { w.engine.openEmptyScene(); }},
};

TEST(SceneScan, FindsWhatAWalkFindsAfterEveryChange) {
    for (const Change& change : changes) {
        // A new world for each entry keeps one change from hiding the effect of another.
        World world;
        world.look();
        change.apply(world);
        expectTheWalk<Probe>(change.name);
        expectTheWalk<Transform>(change.name);
    }
}

TEST(SceneScan, AHookSeesTheChangeThatCalledIt) {
    World world;
    // The child is inactive when the watcher is added, so onEnable waits for the activation below,
    // after the find between them has left its result.
    world.child->setActive(false);
    auto& watcher = world.child->addComponent<Watcher>();
    (void)findObjectsOfType<Probe>();
    world.child->setActive(true);
    EXPECT_EQ(watcher.seenOnEnable, watcher.walkedOnEnable);
    // Five includes the child's own probe, which must already count while its activation is still
    // under way.
    EXPECT_EQ(watcher.seenOnEnable.size(), 5u);
}

TEST(SceneScan, ALaterEngineFindsNothingOfAnEarlierOne) {
    {
        World world;
        EXPECT_EQ(findObjectsOfType<Probe>().size(), 5u);
    }
    Engine engine;
    // A result kept from the first engine would hold pointers to destroyed components.
    EXPECT_TRUE(findObjectsOfType<Probe>().empty());
    EXPECT_EQ(findObjectOfType<Probe>(), nullptr);
}

} // namespace
