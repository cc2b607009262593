/*
 * Checks which objects hear trigger enter, stay and exit, and what happens when callbacks destroy
 * their surroundings. A probe body carries its collider on a child and meets a trigger box. The
 * logging behaviours add entries such as "zone.enter:probeShape" to the journal, listener first
 * and the other collider's object last. The tests advance the world a fixed number of steps, then
 * count or order those entries.
 */
#include "PhysicsScene.h"

#include <cstdio>

#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

class Triggers : public PhysicsScene {
protected:
    // A static trigger box at the origin with a logging behaviour.
    GameObject& zone() {
        auto& object = GameObject::create("zone");
        object.addComponent<BoxCollider>().setTrigger(true);
        log(object);
        return object;
    }
    // A floating body with its collider on a child, logging on both.
    Rigidbody& probe(Vector3 at, const std::string& name = "probe") {
        // The body and the collider sit on different objects on purpose: both must hear the zone,
        // while the zone names the child that holds the collider.
        auto& object = GameObject::create(name);
        object.transform().setPosition(at);
        auto& body = object.addComponent<Rigidbody>();
        body.setUseGravity(false);
        auto& child = GameObject::create(name + "Shape", &object.transform());
        child.addComponent<SphereCollider>().setRadius(0.25f);
        log(object);
        log(child);
        return body;
    }
};

TEST_F(Triggers, EnterStayExitReachBothSidesOncePerStep) {
    zone();
    Rigidbody& body = probe({-2.f, 0.f, 0.f});
    body.setVelocity({5.f, 0.f, 0.f});  // through the zone in 0.8 s
    // At 0.1 m per step, 60 steps carry the probe from x = -2 to about x = 4, well past the exit.
    steps(60);
    for (const char* side : {"zone.%s:probeShape", "probe.%s:zone", "probeShape.%s:zone"}) {
        char enter[64], exit[64];
        std::snprintf(enter, sizeof enter, side, "enter");
        std::snprintf(exit, sizeof exit, side, "exit");
        EXPECT_EQ(count(enter), 1) << enter;
        EXPECT_EQ(count(exit), 1) << exit;
    }
    // Overlap from x = -0.75 to 0.75 at 0.1 m per step: about 15 steps, the first being the enter.
    int stays = count("zone.stay:probeShape");
    // The range leaves room for the exact step at which the overlap begins and ends.
    EXPECT_GE(stays, 12);
    EXPECT_LE(stays, 16);
    // Gives the index of the first match, or the journal's size when there is none. The counts
    // above already prove that each entry exists, so a missing stay cannot pass as a late one.
    auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
    EXPECT_LT(at("zone.enter:probeShape"), at("zone.stay:probeShape"));
    EXPECT_LT(at("zone.stay:probeShape"), at("zone.exit:probeShape"));
}

struct Removal {
    const char* name;
    // Gets the body's object. The collider is on its first child, so the cases that remove only
    // the collider go through getChild(0).
    void (*remove)(GameObject& probeObject);
};

class TriggerRemoval : public Triggers, public testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemoval, TheZoneHearsTheExitAndNothingMore) {
    zone();
    Rigidbody& body = probe({0.f, 0.f, 0.f});
    steps(3);
    // Without an enter first, the exit expected below would prove nothing.
    ASSERT_EQ(count("zone.enter:probeShape"), 1);
    GetParam().remove(body.gameObject());
    steps(3);
    EXPECT_EQ(count("zone.exit:probeShape"), 1);
    // Emptied after the exit was counted, so a repeated exit or a leftover stay in the next steps
    // shows up as an entry.
    journal.clear();
    steps(3);
    EXPECT_TRUE(journal.empty());
}

// The cases end the overlap by disabling, deactivating, destroying or moving. MoveAway leaves
// everything alive and puts the probe 10 up, so there the exit comes from the lost overlap alone.
// The names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerRemoval,
    testing::Values(
        Removal{"DisableCollider",
                [](GameObject& p) { p.transform().getChild(0).gameObject().getComponent<Collider>()->setEnabled(false); }},
        Removal{"DeactivateObject", [](GameObject& p) { p.setActive(false); }},
        Removal{"DestroyObject", [](GameObject& p) { destroy(p); }},
        Removal{"DestroyCollider",
                [](GameObject& p) { destroy(p.transform().getChild(0).gameObject().getComponent<Collider>()); }},
        Removal{"MoveAway", [](GameObject& p) { p.transform().setPosition({0.f, 10.f, 0.f}); }}),
    [](const auto& removal) { return std::string(removal.param.name); });

struct LateListener {
    const char* object;   // gets a stay listener while the probe already sits in the zone
    const char* other;
};

class LateStayListener : public Triggers, public testing::WithParamInterface<LateListener> {};

TEST_P(LateStayListener, HearsEveryStayFromTheNextStep) {
    // Built by hand because zone() and probe() would attach logging from the start.
    auto& zoneObject = GameObject::create("zone");
    zoneObject.addComponent<BoxCollider>().setTrigger(true);
    auto& probeObject = GameObject::create("probe");
    probeObject.addComponent<Rigidbody>().setUseGravity(false);
    GameObject::create("probeShape", &probeObject.transform()).addComponent<SphereCollider>().setRadius(0.25f);
    steps(3);
    log(*GameObject::find(GetParam().object));
    steps(3);
    // The enter fell in the first three steps, before anyone listened. The next three steps must
    // then give three stays, even though this listener never heard an enter.
    EXPECT_EQ(count(std::string(GetParam().object) + ".stay:" + GetParam().other), 3);
}

// Covers the trigger's own object, the body's object and the child with the collider, since each
// can be the one that gains a listener late.
INSTANTIATE_TEST_SUITE_P(Physics, LateStayListener,
                         testing::Values(LateListener{"zone", "probeShape"}, LateListener{"probe", "zone"},
                                         LateListener{"probeShape", "zone"}),
                         [](const auto& listener) { return std::string(listener.param.object); });

// Destroys what it touches, and itself, from inside the callbacks.
struct Wrecker : Behaviour {
    std::string victim;
    void onTriggerEnter(Collider& other) override {
        // The collider reported is the one on the child, so the name is compared at the root,
        // where the probe's own name is.
        GameObject& root = other.transform().root().gameObject();
        if (root.name != victim) return;
        destroy(root);
        // Taking away the zone's collider ends its overlap with the survivor too, which is why
        // exits are expected on both of those sides.
        destroy(getComponent<Collider>());
    }
    void onCollisionEnter(const Collision& c) override {
        destroy(c.gameObject);
        destroy(gameObject());
    }
};

TEST_F(Triggers, DestroyingFromInsideCallbacksIsSafe) {
    auto& wreckZone = zone();
    wreckZone.addComponent<Wrecker>().victim = "probe";
    probe({0.f, 0.f, 0.f});
    // With radius 0.25 at x = 0.3 it reaches from 0.05 to 0.55, so it overlaps the zone, which
    // ends at 0.5, in the same step as the victim.
    probe({0.3f, 0.f, 0.f}, "survivor");
    auto& floor = ground();
    floor.transform().setPosition({0.f, -5.f, 0.f});
    // This one acts through onCollisionEnter: when the ball lands, the ball and the floor itself
    // are destroyed.
    floor.addComponent<Wrecker>();
    ball("faller", {5.f, -3.f, 0.f});
    steps(60);
    EXPECT_EQ(GameObject::find("probe"), nullptr);
    EXPECT_EQ(GameObject::find("faller"), nullptr);
    EXPECT_EQ(GameObject::find("ground"), nullptr);
    EXPECT_EQ(wreckZone.getComponent<Collider>(), nullptr);
    // The zone hears the destroyed probe leave, and the survivor hears the zone's collider go.
    EXPECT_EQ(count("zone.exit:probeShape"), 1);
    EXPECT_EQ(count("survivor.exit:zone"), 1);
    EXPECT_EQ(count("survivorShape.exit:zone"), 1);
    EXPECT_EQ(count("zone.exit:survivorShape"), 1);
}

// Opens an empty scene from inside a callback: everything in the old one goes at once.
struct SceneCloser : Behaviour {
    // Points at a counter in the test, because the behaviour goes away with its scene and could
    // not be asked afterwards.
    int* calls = nullptr;
    void onTriggerEnter(Collider&) override {
        // Counted before the scene is opened, since that call unloads the scene this behaviour
        // belongs to. No member is touched after it.
        ++*calls;
        Engine::current().openEmptyScene();
    }
};

TEST_F(Triggers, NoCallbackReachesASceneThatACallbackUnloaded) {
    int calls = 0;
    // Two separate pairs, with three closers each, give six possible calls. The first one to run
    // must silence the other closers on its own pair as well as those on the pair at x = 3.
    for (float x : {0.f, 3.f}) {
        auto& zoneObject = GameObject::create("zone");
        zoneObject.transform().setPosition({x, 0.f, 0.f});
        zoneObject.addComponent<BoxCollider>().setTrigger(true);
        // Two on the zone, so the second would be called after the first has gone.
        for (int i = 0; i < 2; ++i) zoneObject.addComponent<SceneCloser>().calls = &calls;
        probe({x, 0.f, 0.f}).gameObject().addComponent<SceneCloser>().calls = &calls;
    }
    steps(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
