#pragma once

#include "platform/core/BehaviourHook.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/ContactSide.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Behaviour;
class Collider;

// Turns the pairs touching after each step into trigger enter/stay/exit and collision enter
// callbacks, sent to the behaviours of both sides.
class ContactTracker {
public:
    // Where two touching colliders meet: normal points from b towards a; relativeVelocity
    // is b's velocity minus a's.
    struct TouchDetails {
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;
    };
    // Reads a touch's details from what the step left behind, by the source given to addTouch.
    using TouchReader = std::function<TouchDetails(uint32_t source, const Collider& a, const Collider& b)>;

    void addTrigger(const ContactSide& a, const ContactSide& b) { triggers_.push_back(makePair(a, b, 0)); }
    // Of a pair touching through several sources, the lowest speaks for it.
    void addTouch(const ContactSide& a, const ContactSide& b, uint32_t source) {
        touches_.push_back(makePair(a, b, source));
    }
    // Compares with the last step and sends the callbacks. Only touches that begin have their
    // details read, before any callback runs.
    void dispatch(const TouchReader& readTouch);
    // The collider goes: its trigger partners hear an exit now, and nothing keeps a pointer to it.
    void forget(Collider& collider, bool sendExits);
    // Whether the collider's object or its rigidbody's object has a behaviour with the hook.
    static bool mayReceive(const Collider& collider, BehaviourHook hook);

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        uint32_t idA;
        uint32_t idB;
        uint32_t source;
        bool hearsStays;

        bool operator==(const Pair&) const = default;
    };
    // Plain pointers, with the ids that tell whether a callback has since retired either side.
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        uint32_t idA;
        uint32_t idB;
        TouchDetails touch;
    };

    static BehaviourHook hookOf(Kind kind);
    // Inline with the adds: the contact scan makes one for every touching pair of every step.
    static Pair makePair(const ContactSide& a, const ContactSide& b, uint32_t source) {
        const uint64_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
        return {(hi << 32) | lo, a.collider, b.collider, a.id, b.id, source, a.hearsStays || b.hearsStays};
    }
    static Event eventFor(Kind kind, const Pair& pair, TouchDetails touch = {});
    static void sortUnique(std::vector<Pair>& pairs);
    // Sorts the pairs found this step, or takes last step's sorted pairs when Bullet found the same.
    static void settle(std::vector<Pair>& found, std::vector<Pair>& foundBefore, const std::vector<Pair>& sortedBefore);
    void diffTriggers();
    void diffTouches(const TouchReader& readTouch);
    template <class Call> void notify(const Event& event, const Collider& side, BehaviourHook hook, Call call);
    void sendAll(const std::vector<Event>& events);
    void send(const Event& event);
    // Either side retired by a callback since the outermost send began.
    bool gone(const Event& event) const;

    std::vector<Pair> triggers_, previousTriggers_;
    std::vector<Pair> touches_, previousTouches_;
    std::vector<Pair> foundTriggers_, foundTouches_;   // as found last step, before sorting
    std::vector<Event> events_;   // kept between steps so its room is reused
    std::vector<Behaviour*> receivers_;
    int sendDepth_ = 0;                     // sends under way, nested when a callback steps again
    std::vector<uint32_t> retiredWhileSending_;  // colliders gone since the outermost send began
};

} // namespace engine
