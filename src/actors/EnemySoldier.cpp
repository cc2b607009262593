/*
 * Runs a guard as a state machine, once per frame. update looks for the player, picks the state
 * from sight, health and gunfire, and calls that state's method, which may choose a stride through
 * walkToward; step then does the actual move. lastKnown_ carries the place last seen or heard into
 * searchToward. seenSince_ and lostSince_ hold clock times, with a negative value meaning not set.
 */
#include "actors/EnemySoldier.h"

#include "actors/DamageManager.h"
#include "actors/Gunfire.h"
#include "actors/MuzzleFlash.h"
#include "platform/anim/Animator.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr Vector3 eyes{0.f, 1.55f, 0.f};
constexpr Vector3 chest{0.f, 1.25f, 0.f};
constexpr float arrival = 0.8f;
constexpr float forgetSeconds = 6.f;
constexpr float hurtShare = 0.6f;     // below this share of its health it looks for cover
constexpr float coverReach = 14.f;    // cover farther than this is not worth the run
constexpr float peekSeconds = 1.6f;   // out of cover shooting, then as long back behind it
constexpr float turnDegreesPerSecond = 240.f;

// Drops the height, so distances and headings are judged on the ground plane.
Vector3 flat(Vector3 v) { return {v.x, 0.f, v.z}; }
} // namespace

void EnemySoldier::start() {
    controller_ = getComponent<CharacterController>();
    health_ = getComponent<DamageManager>();
    if (weapon) weapon->infinityAmmo = false;
}

// Looked up once: a search by tag walks the whole scene, and every guard asks every frame.
GameObject* EnemySoldier::player() const {
    if (!player_) player_ = GameObject::findWithTag("Player");
    // An inactive player stays remembered but is not returned, so the guards treat it as out of
    // sight.
    return player_ && player_->activeInHierarchy() ? player_.get() : nullptr;
}

void EnemySoldier::update() {
    if (Time::timeScale() == 0.f) return;
    // Cleared every frame: a state that does not call walkToward leaves the guard standing.
    moving_ = false;
    stride_ = {};
    GameObject* target = player();
    const bool seen = target && canSee(*target);
    if (seen) {
        lastKnown_ = target->transform().position();
        lostSince_ = -1.f;
        // Set on the first frame of unbroken sight; shootAt counts the reaction time from here.
        if (seenSince_ < 0.f) seenSince_ = Time::time();
        // With HPmax 100 a guard at 59 is hurt and one at 61 is not.
        const bool hurt = health_ && float(health_->HP) < float(health_->HPmax) * hurtShare;
        if (state_ != State::TakeCover && hurt && !coverSpots.empty()) {
            auto nearest = std::min_element(coverSpots.begin(), coverSpots.end(), [this](Vector3 a, Vector3 b) {
                return Vector3::distance(a, transform().position()) < Vector3::distance(b, transform().position());
            });
            if (Vector3::distance(*nearest, transform().position()) < coverReach) {
                cover_ = *nearest;
                state_ = State::TakeCover;
            }
        }
        // A guard that has chosen cover keeps that state even with the player in full view.
        if (state_ != State::TakeCover) state_ = State::Engage;
    } else {
        // Losing sight for a single frame makes the guard wait out its reaction time again.
        seenSince_ = -1.f;
        // A shot draws off a patrolling guard; one already alerted keeps heading for the place it
        // has.
        if (auto heard = Gunfire::heardFrom(transform().position(), hearingRange); heard && state_ == State::Patrol) {
            lastKnown_ = *heard;
            state_ = State::Alerted;
        }
        if (state_ == State::Engage) {
            // The time to forget runs from the loss of sight, not from arrival: a guard that needs
            // 5 seconds to reach the spot gives up about a second later.
            if (lostSince_ < 0.f) lostSince_ = Time::time();
            state_ = State::Alerted;
        }
    }
    switch (state_) {
    case State::Patrol: patrol(); break;
    case State::Alerted: searchToward(lastKnown_); break;
    // The target cannot be null here, because an unseen player has already turned Engage into
    // Alerted above.
    case State::Engage: engage(*target); break;
    case State::TakeCover:
        // Cover outlasts the sight of the player, so there may be no target at all.
        if (target) takeCover(*target);
        break;
    }
    step();
    if (animator) {
        animator->setBool("Walking", moving_);
        animator->setBool("Running", moving_ && state_ != State::Patrol);
        animator->setBool("Aiming", state_ == State::Engage || state_ == State::TakeCover);
    }
}

bool EnemySoldier::canSee(const GameObject& target) const {
    Vector3 from = transform().position() + eyes;
    Vector3 to = target.transform().position() + chest;
    Vector3 toTarget = to - from;
    float distance = toTarget.magnitude();
    if (distance > sightRange) return false;
    // Once fighting it keeps track all around; on patrol only what is in front counts.
    if (state_ == State::Patrol && Vector3::angle(transform().forward(), flat(toTarget)) > sightDegrees) return false;
    RaycastHit hit;
    // A ray that meets nothing on the way to the chest means a clear view.
    if (!Physics::raycast(from, toTarget, distance, hit)) return true;
    const Transform& struck = hit.collider->transform();
    // Hitting the player or a part below it in the hierarchy counts as seeing it; anything else
    // blocks the view.
    return &struck == &target.transform() || struck.isChildOf(target.transform());
}

void EnemySoldier::patrol() {
    if (route.empty()) return;
    Vector3 point = route[nextPoint_ % route.size()];
    // The index wraps: with 3 points, 2 is followed by 0.
    if (Vector3::distance(flat(point), flat(transform().position())) < arrival) nextPoint_ = (nextPoint_ + 1) % route.size();
    walkToward(route[nextPoint_ % route.size()], walkSpeed);
}

void EnemySoldier::searchToward(Vector3 where) {
    if (Vector3::distance(flat(where), flat(transform().position())) < arrival * 2.f) {
        if (lostSince_ < 0.f) lostSince_ = Time::time();
        if (Time::time() - lostSince_ > forgetSeconds) state_ = State::Patrol;
        return;
    }
    walkToward(where, runSpeed);
}

void EnemySoldier::engage(GameObject& target) {
    Vector3 at = target.transform().position();
    // Beyond closeInDistance the guard runs and shoots in the same frame; nearer, it stands.
    if (Vector3::distance(at, transform().position()) > closeInDistance) walkToward(at, runSpeed);
    face(at);
    shootAt(target);
}

// Out of cover to shoot, back behind it, by turns.
void EnemySoldier::takeCover(GameObject& target) {
    Vector3 at = target.transform().position();
    // On the way to cover it only runs, without shooting.
    if (Vector3::distance(flat(cover_), flat(transform().position())) > arrival) {
        walkToward(cover_, runSpeed);
        return;
    }
    face(at);
    // The cycle lasts 3.2 seconds on the shared clock: at time 10 the phase is 0.4 and the guard
    // may shoot, at 12 it is 2.4 and it holds fire.
    const float phase = std::fmod(Time::time(), 2.f * peekSeconds);
    if (phase < peekSeconds && canSee(target)) shootAt(target);
}

void EnemySoldier::walkToward(Vector3 where, float speed) {
    Vector3 way = flat(where - transform().position());
    // Closer than 0.1 the direction means little, and a zero vector could not be normalised.
    if (way.sqrMagnitude() < 0.01f || !controller_) return;
    face(where);
    stride_ = way.normalized() * speed;
    moving_ = true;
}

void EnemySoldier::face(Vector3 where) {
    Vector3 way = flat(where - transform().position());
    if (way.sqrMagnitude() < 0.01f) return;
    Quaternion wanted = Quaternion::lookRotation(way);
    // Limits the turn per frame: 240 degrees a second over 0.02 seconds is 4.8 degrees.
    transform().setRotation(Quaternion::rotateTowards(transform().rotation(), wanted, turnDegreesPerSecond * Time::deltaTime()));
}

void EnemySoldier::shootAt(const GameObject& target) {
    if (!weapon || seenSince_ < 0.f || Time::time() - seenSince_ < reactionSeconds) return;
    Vector3 muzzle = weapon->transform().position();
    Vector3 toChest = target.transform().position() + chest - muzzle;
    Quaternion stray = Quaternion::euler(Random::range(-aimSpreadDegrees, aimSpreadDegrees),
                                         Random::range(-aimSpreadDegrees, aimSpreadDegrees), 0.f);
    // The stray is multiplied on the right, so it tilts the shot relative to the line of aim
    // rather than the world axes.
    weapon->transform().setRotation(Quaternion::lookRotation(toChest) * stray);
    // The flash shows only when the launcher reports a shot.
    if (!weapon->shoot()) return;
    if (auto* flash = weapon->getComponent<MuzzleFlash>()) flash->fire();
}

// One move a frame: the stride chosen this frame and the fall.
void EnemySoldier::step() {
    if (!controller_) return;
    // On the ground a small downward speed keeps the controller pressed to the floor and stops the
    // fall from building up; in the air gravity adds to it each frame.
    verticalSpeed_ = controller_->isGrounded() ? -1.f : verticalSpeed_ - gravity * Time::deltaTime();
    controller_->move((stride_ + Vector3{0.f, verticalSpeed_, 0.f}) * Time::deltaTime());
}
