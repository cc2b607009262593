/*
 * Pins down when behaviours receive their hooks and in which order, and how activation,
 * destruction, messages and lookups affect them. Recorder behaviours append a line to the shared
 * journal for each hook. A test ticks the engine and compares the journal, often clearing it first
 * to leave out entries from the setup.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all tests here and written by behaviours without a link to the fixture, so SetUp must
// empty it before each test.
std::vector<std::string> journal;

struct Recorder : Behaviour {
    // On an active object awake and onEnable run inside addComponent, before a caller can set the
    // label, and so are logged as "r". Only a held-back awake, as during construction or
    // instantiate, sees the label set by the builder.
    std::string label = "r";
    void awake() override { journal.push_back(label + ".awake"); }
    void onEnable() override { journal.push_back(label + ".onEnable"); }
    void start() override { journal.push_back(label + ".start"); }
    void update() override { journal.push_back(label + ".update"); }
    void fixedUpdate() override { journal.push_back(label + ".fixedUpdate"); }
    void lateUpdate() override { journal.push_back(label + ".lateUpdate"); }
    void onDisable() override { journal.push_back(label + ".onDisable"); }
    void onDestroy() override { journal.push_back(label + ".onDestroy"); }
};

class Lifecycle : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        engine.openEmptyScene();
    }
    Engine engine;
};

TEST_F(Lifecycle, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    GameObject::create("a").addComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    journal.clear();
    // A fixed step as long as the frame makes one later tick yield exactly one fixedUpdate, so
    // whole journals can be compared.
    Time::setFixedDeltaTime(1.f / 60.f);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.update", "r.lateUpdate"}));
    journal.clear();
    // The frame that ran start had no fixedUpdate. From this second frame on it runs, and comes
    // before update.
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.fixedUpdate", "r.update", "r.lateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNothingUntilActivated) {
    auto& object = GameObject::create("a");
    object.setActive(false);
    // Added while the object is inactive, the behaviour is not even awakened; awake waits for the
    // activation and then comes ahead of onEnable.
    object.addComponent<Recorder>();
    engine.runFrames(3);
    EXPECT_TRUE(journal.empty());
    object.setActive(true);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
}

TEST_F(Lifecycle, DisableAndEnableCallTheirHooksAndStopFrameHooks) {
    auto& recorder = GameObject::create("a").addComponent<Recorder>();
    engine.tick(1.f / 60.f);
    journal.clear();
    recorder.setEnabled(false);
    engine.runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.onDisable"}));
    journal.clear();
    recorder.setEnabled(true);
    engine.tick(1.f / 60.f);
    // Enabling again calls onEnable at once, so it leads the journal before the hooks of the tick.
    EXPECT_EQ(journal.front(), "r.onEnable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 0) << "start runs once in a lifetime";
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildren) {
    auto& parent = GameObject::create("parent");
    auto& child = GameObject::create("child", &parent.transform());
    child.addComponent<Recorder>().label = "child";
    engine.tick(1.f / 60.f);
    journal.clear();
    parent.setActive(false);
    // The child's own flag stays set while its state in the hierarchy turns off, which is how it
    // can come back with its parent. Its onDisable is logged without waiting for a tick.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.onDisable"}));
}

TEST_F(Lifecycle, DisabledBeforeFirstFrameStartsWhenEnabled) {
    auto& recorder = GameObject::create("a").addComponent<Recorder>();
    // Disabling before the first frame postpones start but does not lose it: it runs on the first
    // frame after enabling.
    recorder.setEnabled(false);
    engine.runFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 0);
    recorder.setEnabled(true);
    engine.tick(1.f / 60.f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 1);
}

TEST_F(Lifecycle, ConstructionHoldsAwakeUntilTheBuilderHasSetFields) {
    // Between begin and end, created behaviours stay asleep, so fields can be set first. The label
    // in the journal proves that awake saw the configured value.
    engine.beginConstruction();
    auto& recorder = GameObject::create("a").addComponent<Recorder>();
    recorder.label = "configured";
    EXPECT_TRUE(journal.empty());
    engine.endConstruction();
    EXPECT_EQ(journal, (std::vector<std::string>{"configured.awake", "configured.onEnable"}));
}

TEST_F(Lifecycle, InstantiateBuildsAPlacedCopyThatWakesWhole) {
    Prefab prefab = [] () -> GameObject& {
        auto& root = GameObject::create("plane");
        GameObject::create("wing", &root.transform()).addComponent<Recorder>().label = "wing";
        return root;
    };
    auto& copy = instantiate(prefab, {1, 2, 3}, Quaternion::euler(0, 90, 0));
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    // The wing sits at its parent's origin, so the rotation by 90 degrees leaves its position
    // equal to the root's.
    EXPECT_EQ(copy.transform().find("wing")->position(), Vector3(1, 2, 3));
    // The label was set after addComponent inside the prefab, and awake still logs "wing", so
    // nothing wakes until the builder has returned.
    EXPECT_EQ(journal, (std::vector<std::string>{"wing.awake", "wing.onEnable"}));
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrame) {
    struct Destroyer : Behaviour {
        GameObject* victim = nullptr;
        bool sawVictimAlive = false;
        void update() override {
            destroy(victim);
            // The Ref is made after the destroy call and still finds the object, so code later in
            // the same update may go on using the victim.
            sawVictimAlive = Ref<GameObject>(victim) != nullptr;
        }
    };
    auto& victim = GameObject::create("victim");
    victim.addComponent<Recorder>();
    auto& destroyer = GameObject::create("destroyer").addComponent<Destroyer>();
    destroyer.victim = &victim;
    // A plain pointer would dangle after the tick; the Ref can still be asked and then reports
    // that the object is gone.
    Ref<GameObject> victimRef(victim);
    journal.clear();
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(destroyer.sawVictimAlive);
    EXPECT_FALSE(victimRef);
    // Only the last two entries are checked, because the victim may still take part in its final
    // frame before onDisable and then onDestroy.
    EXPECT_EQ(journal.back(), "r.onDestroy");
    EXPECT_EQ(journal[journal.size() - 2], "r.onDisable");
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    auto& object = GameObject::create("a");
    Ref<GameObject> ref(object);
    destroy(object, 0.5f);
    // The delay is 0.5: after 0.4 seconds the object is still there, after 0.6 it is not.
    engine.runGameSeconds(0.4f);
    EXPECT_TRUE(ref);
    engine.runGameSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildrenAndComponentsAlone) {
    auto& parent = GameObject::create("parent");
    Ref<GameObject> child(GameObject::create("child", &parent.transform()));
    auto& recorder = parent.addComponent<Recorder>();
    Ref<Recorder> recorderRef(recorder);
    destroy(recorder);
    // Destruction waits for the end of the frame, so a tick is needed before the result can be
    // seen. Removing the component leaves its object alive, while removing the parent takes the
    // child with it.
    engine.tick(1.f / 60.f);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(parent.getComponent<Recorder>(), nullptr);
    destroy(parent);
    engine.tick(1.f / 60.f);
    EXPECT_FALSE(child);
}

// Overrides declared privately, or inherited from a base between the type and Behaviour,
// are still the type's own hooks.
class PrivateHooks : public Behaviour {
    void fixedUpdate() override { journal.push_back("private.fixedUpdate"); }
    void update() override { journal.push_back("private.update"); }
    void lateUpdate() override { journal.push_back("private.lateUpdate"); }
    void onGui(Gui&) override { journal.push_back("private.onGui"); }
};
// Declares no hooks of its own, so its calls have to be found through the base between it and
// Behaviour.
struct InheritedHooks : PrivateHooks {};
// Has a single hook, so its place in the lateUpdate order can be checked apart from the other
// hooks.
struct LateOnly : Behaviour {
    void lateUpdate() override { journal.push_back("late.lateUpdate"); }
};

TEST_F(Lifecycle, FrameHooksReachOverridesHoweverDeclared) {
    GameObject::create("a").addComponent<PrivateHooks>();
    GameObject::create("b").addComponent<InheritedHooks>();
    Time::setFixedDeltaTime(1.f / 60.f);
    // This tick uses up the first frame, which has no fixedUpdate, and the journal is cleared
    // before the frame that is compared.
    engine.tick(1.f / 60.f);
    journal.clear();
    engine.tick(1.f / 60.f);
    // Frames run hook by hook, not object by object: both objects finish one hook before either
    // gets the next, and onGui comes after lateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"private.fixedUpdate", "private.fixedUpdate", "private.update",
                                                 "private.update", "private.lateUpdate", "private.lateUpdate",
                                                 "private.onGui", "private.onGui"}));
}

TEST_F(Lifecycle, EachHookKeepsCreationOrderThroughDestructions) {
    std::vector<GameObject*> objects;
    for (std::string label : {"a", "b", "c", "d"}) {
        objects.push_back(&GameObject::create(label));
        objects.back()->addComponent<Recorder>().label = label;
        // Placed between a and b, so the order is a, late, b, c, d. Removing b and then c leaves
        // a, late, d, and filling a gap with the last entry instead would break that order.
        if (label == "a") GameObject::create("late").addComponent<LateOnly>();
    }
    Time::setFixedDeltaTime(1.f / 60.f);
    engine.tick(1.f / 60.f);
    // One at a time, so the second goes after the first gap was closed.
    destroy(objects[1]);
    engine.tick(1.f / 60.f);
    destroy(objects[2]);
    engine.tick(1.f / 60.f);
    journal.clear();
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.fixedUpdate", "d.fixedUpdate", "a.update", "d.update",
                                                 "a.lateUpdate", "late.lateUpdate", "d.lateUpdate"}));
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateWakesAtOnceAndUpdatesFromTheNextFrame) {
    struct Spawner : Behaviour {
        bool spawned = false;
        void update() override {
            // update runs each frame, so without this guard a second recorder would appear on the
            // next tick and spoil the later journals.
            if (spawned) return;
            spawned = true;
            GameObject::create("spawned").addComponent<Recorder>();
        }
    };
    GameObject::create("spawner").addComponent<Spawner>();
    engine.tick(1.f / 60.f);
    // The new behaviour was awake before the tick ended, but even the lateUpdate of that same
    // frame passed it by. Its start comes with the second tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    journal.clear();
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.update", "r.lateUpdate"}));
    journal.clear();
    engine.tick(1.f / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.fixedUpdate", "r.update", "r.lateUpdate"}));
}

// Stands apart from Behaviour, so a component receives the message only if it also derives from
// this interface.
struct Hit {
    virtual ~Hit() = default;
    virtual void ApplyDamage(float amount) = 0;
};

TEST_F(Lifecycle, SendMessageReachesEveryReceiverInComponentOrder) {
    struct First : Behaviour, Hit {
        void ApplyDamage(float amount) override { journal.push_back("first " + std::to_string(int(amount))); }
    };
    struct NotAReceiver : Behaviour {};
    struct Second : Behaviour, Hit {
        void ApplyDamage(float amount) override { journal.push_back("second " + std::to_string(int(amount))); }
    };
    auto& object = GameObject::create("target");
    object.addComponent<First>();
    // Sits between the two receivers to show that a component without the interface is skipped and
    // does not end the delivery.
    object.addComponent<NotAReceiver>();
    object.addComponent<Second>();
    object.sendMessage(&Hit::ApplyDamage, 7.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first 7", "second 7"}));
    object.setActive(false);
    object.sendMessage(&Hit::ApplyDamage, 1.f);
    EXPECT_EQ(journal.size(), 2u) << "inactive objects receive nothing";
}

TEST_F(Lifecycle, LookupsSeeActiveObjectsOnly) {
    auto& a = GameObject::create("a");
    a.tag = "Enemy";
    auto& b = GameObject::create("b");
    b.tag = "Enemy";
    b.addComponent<Recorder>();
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy").size(), 2u);
    // Of two objects with the same tag only a is left to find, and the recorder on b disappears
    // from lookups by type until b is active again.
    b.setActive(false);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&a});
    EXPECT_EQ(GameObject::findWithTag("Enemy"), &a);
    EXPECT_EQ(findObjectOfType<Recorder>(), nullptr);
    b.setActive(true);
    EXPECT_NE(findObjectOfType<Recorder>(), nullptr);
}

} // namespace
