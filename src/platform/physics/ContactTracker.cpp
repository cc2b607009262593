#include "platform/physics/ContactTracker.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ComponentKind.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

bool takesPart(const Collider& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

void addBehaviours(const GameObject& object, BehaviourHook hook, std::vector<Behaviour*>& out) {
    if (!(object.behaviourHooks() & bitOf(hook))) return;
    for (const auto& c : object.components())
        if (Behaviour* b = ComponentKind::asBehaviour(*c); b && b->overrides(hook) && !c->destroyPending())
            out.push_back(b);
}

// The object of the collider's rigidbody when that is another object, or null.
const GameObject* bodyObjectApart(const Collider& c) {
    const GameObject& object = c.gameObject();
    // A body on another object is a placed collider's or one up the parents: spare the walk
    // up for an unplaced collider with no parent.
    if (!c.proxy().body && !object.transform().parent()) return nullptr;
    const Rigidbody* body = c.attachedRigidbody();
    return body && &body->gameObject() != &object ? &body->gameObject() : nullptr;
}

// The behaviours of the collider's object and of its rigidbody's object that have the hook.
void addReceivers(const Collider& c, BehaviourHook hook, std::vector<Behaviour*>& out) {
    addBehaviours(c.gameObject(), hook, out);
    if (const GameObject* bodyObject = bodyObjectApart(c)) addBehaviours(*bodyObject, hook, out);
}

Collision collisionWith(Collider& other, Vector3 point, Vector3 normal, Vector3 relativeVelocity) {
    return {&other, other.attachedRigidbody(), &other.gameObject(), relativeVelocity, point, normal};
}

} // namespace

// Most pairs have no behaviour to tell at all.
bool ContactTracker::mayReceive(const Collider& c, BehaviourHook hook) {
    if (c.gameObject().behaviourHooks() & bitOf(hook)) return true;
    const GameObject* bodyObject = bodyObjectApart(c);
    return bodyObject && (bodyObject->behaviourHooks() & bitOf(hook));
}

BehaviourHook ContactTracker::hookOf(Kind kind) {
    switch (kind) {
    case Kind::TriggerEnter: return BehaviourHook::OnTriggerEnter;
    case Kind::TriggerStay: return BehaviourHook::OnTriggerStay;
    case Kind::TriggerExit: return BehaviourHook::OnTriggerExit;
    case Kind::CollisionEnter: break;
    }
    return BehaviourHook::OnCollisionEnter;
}

ContactTracker::Event ContactTracker::eventFor(Kind kind, const Pair& pair, TouchDetails touch) {
    return {kind, pair.a, pair.b, pair.idA, pair.idB, touch};
}

void ContactTracker::sortUnique(std::vector<Pair>& pairs) {
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key || (x.key == y.key && x.source < y.source); });
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                pairs.end());
}

void ContactTracker::settle(std::vector<Pair>& found, std::vector<Pair>& foundBefore,
                            const std::vector<Pair>& sortedBefore) {
    // Bullet keeps its manifolds in place while no touch begins or ends: most steps of a
    // level find the same pairs in the same order as the step before.
    if (found == foundBefore) {
        found = sortedBefore;
        return;
    }
    foundBefore = found;
    sortUnique(found);
}

void ContactTracker::diffTriggers() {
    auto now = triggers_.begin();
    auto before = previousTriggers_.begin();
    while (now != triggers_.end() || before != previousTriggers_.end()) {
        if (before == previousTriggers_.end() || (now != triggers_.end() && now->key < before->key)) {
            events_.push_back(eventFor(Kind::TriggerEnter, *now));
            ++now;
        } else if (now == triggers_.end() || before->key < now->key) {
            events_.push_back(eventFor(Kind::TriggerExit, *before));
            ++before;
        } else {
            // Stays are the bulk of trigger events, and seldom has anyone a hook for them.
            if (now->hearsStays) events_.push_back(eventFor(Kind::TriggerStay, *now));
            ++now;
            ++before;
        }
    }
}

void ContactTracker::diffTouches(const TouchReader& readTouch) {
    auto before = previousTouches_.begin();
    for (const Pair& pair : touches_) {
        while (before != previousTouches_.end() && before->key < pair.key) ++before;
        if (before == previousTouches_.end() || before->key != pair.key)
            events_.push_back(eventFor(Kind::CollisionEnter, pair, readTouch(pair.source, *pair.a, *pair.b)));
    }
}

void ContactTracker::dispatch(const TouchReader& readTouch) {
    settle(triggers_, foundTriggers_, previousTriggers_);
    settle(touches_, foundTouches_, previousTouches_);
    diffTriggers();
    diffTouches(readTouch);
    previousTriggers_.swap(triggers_);
    previousTouches_.swap(touches_);
    triggers_.clear();
    touches_.clear();
    // Sent from a local list: a callback may step the world again.
    std::vector<Event> events;
    events.swap(events_);
    sendAll(events);
    events.clear();
    events_.swap(events);
}

void ContactTracker::sendAll(const std::vector<Event>& events) {
    ++sendDepth_;
    for (const Event& event : events) send(event);
    if (--sendDepth_ == 0) retiredWhileSending_.clear();
}

bool ContactTracker::gone(const Event& event) const {
    auto retired = [this](uint32_t id) {
        return std::find(retiredWhileSending_.begin(), retiredWhileSending_.end(), id) != retiredWhileSending_.end();
    };
    return retired(event.idA) || retired(event.idB);
}

template <class Call>
void ContactTracker::notify(const Event& event, const Collider& side, BehaviourHook hook, Call call) {
    // Gathered before any runs, on top of what outer sends gathered; read by index as a
    // callback's own sends may grow the list. A callback that unloads the scene ends it.
    size_t first = receivers_.size();
    if (!gone(event)) addReceivers(side, hook, receivers_);
    size_t end = receivers_.size();
    for (size_t i = first; i < end && !gone(event); ++i)
        if (receivers_[i]->isActiveAndEnabled()) call(*receivers_[i]);
    receivers_.resize(first);
}

void ContactTracker::send(const Event& event) {
    if (gone(event)) return;
    Collider* a = event.a;
    Collider* b = event.b;
    if (const BehaviourHook hook = hookOf(event.kind); !mayReceive(*a, hook) && !mayReceive(*b, hook)) return;
    // Enter and stay need both sides still taking part; a callback may have switched one off.
    if (event.kind != Kind::TriggerExit && (!takesPart(*a) || !takesPart(*b))) return;
    switch (event.kind) {
    case Kind::TriggerEnter:
        notify(event, *a, BehaviourHook::OnTriggerEnter, [b](Behaviour& r) { r.onTriggerEnter(*b); });
        notify(event, *b, BehaviourHook::OnTriggerEnter, [a](Behaviour& r) { r.onTriggerEnter(*a); });
        break;
    case Kind::TriggerStay:
        notify(event, *a, BehaviourHook::OnTriggerStay, [b](Behaviour& r) { r.onTriggerStay(*b); });
        notify(event, *b, BehaviourHook::OnTriggerStay, [a](Behaviour& r) { r.onTriggerStay(*a); });
        break;
    case Kind::TriggerExit:
        notify(event, *a, BehaviourHook::OnTriggerExit, [b](Behaviour& r) { r.onTriggerExit(*b); });
        notify(event, *b, BehaviourHook::OnTriggerExit, [a](Behaviour& r) { r.onTriggerExit(*a); });
        break;
    case Kind::CollisionEnter: {
        // The stored normal and velocity are a's view; b sees them reversed.
        const TouchDetails& touch = event.touch;
        Collision forA = collisionWith(*b, touch.point, touch.normal, touch.relativeVelocity);
        Collision forB = collisionWith(*a, touch.point, -touch.normal, -touch.relativeVelocity);
        notify(event, *a, BehaviourHook::OnCollisionEnter, [&forA](Behaviour& r) { r.onCollisionEnter(forA); });
        notify(event, *b, BehaviourHook::OnCollisionEnter, [&forB](Behaviour& r) { r.onCollisionEnter(forB); });
        break;
    }
    }
}

void ContactTracker::forget(Collider& collider, bool sendExits) {
    auto involves = [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; };
    std::vector<Event> exits;
    for (const Pair& p : previousTriggers_)
        if (involves(p)) exits.push_back(eventFor(Kind::TriggerExit, p));
    std::erase_if(previousTriggers_, involves);
    std::erase_if(previousTouches_, involves);
    std::erase_if(triggers_, involves);
    std::erase_if(touches_, involves);
    // What was found before no longer sorts to what is kept.
    foundTriggers_.clear();
    foundTouches_.clear();
    // Its own exits go while it can still be read; events of a send under way skip it after.
    if (sendExits) sendAll(exits);
    if (sendDepth_ > 0) retiredWhileSending_.push_back(collider.proxy().id);
}

} // namespace engine
