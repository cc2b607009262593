/*
 * Watches the player's aircraft while it is inside the zone and reports one landing, when the gear
 * is down and the speed is at most rv.
 */
#include "mission/landingCollider.h"

#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "platform/flight/LandingGear.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

// Tests on every stay, not just on entry: an aircraft that comes in too fast or with its gear up
// can still meet both conditions later in the zone.
void landingCollider::onTriggerStay(Collider& other) {
    if (ok) return;
    mLandingGear = other.gameObject().getComponent<LandingGear>();
    if (!mLandingGear || !other.compareTag("Player")) return;
    rb = other.attachedRigidbody();
    if (!mLandingGear->isLowered() || !slowEnough()) return;
    HOW_MANY_OBJECT_HERE::report();
    ok = true;
}

// A gear without a body to measure cannot have landed.
bool landingCollider::slowEnough() const { return rb && rb->velocity().magnitude() <= rv; }
