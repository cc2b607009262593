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

void addBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
    for (const auto& c : object.components())
        if (Behaviour* b = ComponentKind::asBehaviour(*c); b && !c->destroyPending()) out.push_back(b);
}

// The behaviours of the collider's object and of its rigidbody's object.
void addReceivers(const Collider& c, std::vector<Behaviour*>& out) {
    addBehaviours(c.gameObject(), out);
    if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
        addBehaviours(body->gameObject(), out);
}

Collision collisionWith(Collider& other, Vector3 point, Vector3 normal, Vector3 relativeVelocity) {
    return {&other, other.attachedRigidbody(), &other.gameObject(), relativeVelocity, point, normal};
}

} // namespace

ContactTracker::Pair ContactTracker::makePair(Collider& a, Collider& b) {
    uint64_t lo = std::min(a.proxy().id, b.proxy().id);
    uint64_t hi = std::max(a.proxy().id, b.proxy().id);
    return {(hi << 32) | lo, &a, &b, {}, {}, {}};
}

ContactTracker::Event ContactTracker::eventFor(Kind kind, const Pair& pair) {
    return {kind, pair.a, pair.b, pair.point, pair.normal, pair.relativeVelocity};
}

void ContactTracker::addTrigger(Collider& a, Collider& b) { triggers_.push_back(makePair(a, b)); }

void ContactTracker::addTouch(Collider& a, Collider& b, Vector3 point, Vector3 normal, Vector3 relativeVelocity) {
    Pair pair = makePair(a, b);
    pair.point = point;
    pair.normal = normal;
    pair.relativeVelocity = relativeVelocity;
    touches_.push_back(pair);
}

void ContactTracker::sortUnique(std::vector<Pair>& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                pairs.end());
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
            events_.push_back(eventFor(Kind::TriggerStay, *now));
            ++now;
            ++before;
        }
    }
}

void ContactTracker::diffTouches() {
    auto before = previousTouches_.begin();
    for (const Pair& pair : touches_) {
        while (before != previousTouches_.end() && before->key < pair.key) ++before;
        if (before == previousTouches_.end() || before->key != pair.key)
            events_.push_back(eventFor(Kind::CollisionEnter, pair));
    }
}

void ContactTracker::dispatch() {
    sortUnique(triggers_);
    sortUnique(touches_);
    diffTriggers();
    diffTouches();
    previousTriggers_.swap(triggers_);
    previousTouches_.swap(touches_);
    triggers_.clear();
    touches_.clear();
    // Sent from a local list: a callback may step the world again.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) send(event);
    events.clear();
    events_.swap(events);
}

template <class Call>
void ContactTracker::notify(const Collider& side, Call call) {
    // Gathered before any runs, on top of what outer sends gathered; read by index as a
    // callback's own sends may grow the list.
    size_t first = receivers_.size();
    addReceivers(side, receivers_);
    size_t end = receivers_.size();
    for (size_t i = first; i < end; ++i)
        if (receivers_[i]->isActiveAndEnabled()) call(*receivers_[i]);
    receivers_.resize(first);
}

void ContactTracker::send(const Event& event) {
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    if (!a || !b) return;
    // Enter and stay need both sides still taking part; a callback may have switched one off.
    if (event.kind != Kind::TriggerExit && (!takesPart(*a) || !takesPart(*b))) return;
    switch (event.kind) {
    case Kind::TriggerEnter:
        notify(*a, [b](Behaviour& r) { r.onTriggerEnter(*b); });
        notify(*b, [a](Behaviour& r) { r.onTriggerEnter(*a); });
        break;
    case Kind::TriggerStay:
        notify(*a, [b](Behaviour& r) { r.onTriggerStay(*b); });
        notify(*b, [a](Behaviour& r) { r.onTriggerStay(*a); });
        break;
    case Kind::TriggerExit:
        notify(*a, [b](Behaviour& r) { r.onTriggerExit(*b); });
        notify(*b, [a](Behaviour& r) { r.onTriggerExit(*a); });
        break;
    case Kind::CollisionEnter: {
        // The stored normal and velocity are a's view; b sees them reversed.
        Collision forA = collisionWith(*b, event.point, event.normal, event.relativeVelocity);
        Collision forB = collisionWith(*a, event.point, -event.normal, -event.relativeVelocity);
        notify(*a, [&forA](Behaviour& r) { r.onCollisionEnter(forA); });
        notify(*b, [&forB](Behaviour& r) { r.onCollisionEnter(forB); });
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
    if (sendExits)
        for (const Event& event : exits) send(event);
}

} // namespace engine
