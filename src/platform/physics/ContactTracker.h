#pragma once

#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Collider;

// Turns the pairs touching after each step into trigger enter/stay/exit and collision enter
// callbacks, sent to the behaviours of both sides.
class ContactTracker {
public:
    void addTrigger(Collider& a, Collider& b);
    // normal points from b towards a; relativeVelocity is b's velocity minus a's.
    void addTouch(Collider& a, Collider& b, Vector3 point, Vector3 normal, Vector3 relativeVelocity);
    // Compares with the last step and sends the callbacks.
    void dispatch();
    // The collider goes: its trigger partners hear an exit now, and nothing keeps a pointer to it.
    void forget(Collider& collider, bool sendExits);

private:
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;
    };

    static Pair makePair(Collider& a, Collider& b);
    static Event eventFor(Kind kind, const Pair& pair);
    static void sortUnique(std::vector<Pair>& pairs);
    void diffTriggers();
    void diffTouches();
    template <class Call> void notify(const Collider& side, Call call);
    void send(const Event& event);

    std::vector<Pair> triggers_, previousTriggers_;
    std::vector<Pair> touches_, previousTouches_;
    std::vector<Event> events_;   // kept between steps so its room is reused
    std::vector<Behaviour*> receivers_;
};

} // namespace engine
