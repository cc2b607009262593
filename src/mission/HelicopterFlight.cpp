/*
 * Flies the helicopter through descent, waiting and climb. The height it was placed at becomes the
 * ground, update brings it down there, and the climb waits for Helicopter's playonce.
 */
#include "mission/HelicopterFlight.h"

#include "mission/Helicopter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

using namespace engine;

void HelicopterFlight::onEnable() {
    helicopter_ = getComponent<Helicopter>();
    if (landed_) return;
    Vector3 at = transform().position();
    groundY_ = at.y;
    transform().setPosition({at.x, groundY_ + approachHeight, at.z});
    spin(true);
}

void HelicopterFlight::update() {
    Vector3 at = transform().position();
    const float dt = Time::deltaTime();
    if (!landed_) {
        // The clamp stops a long frame from sinking it below the pad; 30 metres at 8 per second
        // take 3.75 seconds.
        at.y = std::max(groundY_, at.y - descentSpeed * dt);
        transform().setPosition(at);
        if (at.y > groundY_) return;
        landed_ = true;
        spin(false);  // engine off on the pad until someone climbs in
        return;
    }
    if (!helicopter_ || !helicopter_->playonce) return;
    // Negative means not boarded yet, so the time is taken once.
    if (boardedAt_ < 0.f) boardedAt_ = Time::time();
    if (Time::time() - boardedAt_ < liftOffDelay) return;
    at.y += climbSpeed * dt;
    transform().setPosition(at);
}

void HelicopterFlight::spin(bool on) const {
    for (const Ref<GameObject>& rotor : rotors) Helicopter::spin(rotor.get(), on);
}
