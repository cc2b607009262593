/*
 * Runs an aircraft as a four-state machine that steers by moving the autopilot's aim point,
 * flight->PositionTarget. Patrol turns to Attacking on a lock, and Attacking alternates with
 * TurnPosition, the break-away. Straying too far from the battle in either of those drops the
 * target and goes to Idle, which leads back to Patrol. The states share timestatetemp as the time
 * of the last change, so a transition has to set it along with AIstate.
 */
#include "actors/AIController.h"

#include "actors/FlightSystem.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

using namespace engine;

namespace {
// Compared with the height change since the previous frame, not per second: climbing 20 units a
// second at 50 frames a second gives 0.4, which still counts as Moving.
constexpr float flyingHeightChange = 0.5f;
constexpr int lockDrawAbove = 80;  // a draw of 0..99 above this locks: 19 in 100
} // namespace

void AIController::start() {
    timetolockcount = Time::time();
    flight = getComponent<FlightSystem>();
    if (flight) flight->AutoPilot = true;
    timestatetemp = 0.f;
    // A centre assigned beforehand is kept. With none in the scene either, BattlePosition stays as
    // it was set.
    if (!CenterOfBattle) CenterOfBattle = findObjectOfType<BattleCenter>();
}

void AIController::update() {
    // The steps below use flight without checking it again.
    if (!flight) return;
    if (CenterOfBattle) BattlePosition = CenterOfBattle->transform().position();
    TargetBehaviorCal();
    switch (AIstate) {
    case AIState::Idle: idleStep(); break;
    case AIState::Patrol: patrolStep(); break;
    case AIState::Attacking: attackingStep(); break;
    case AIState::TurnPosition: turnPositionStep(); break;
    }
}

// Works on the aim point left by the previous frame, before this frame's state step.
void AIController::TargetBehaviorCal() {
    if (Target) {
        Vector3 position = Target->transform().position();
        if (position == targetpositionTemp)
            targetHavior = TargetBehavior::Static;
        else if (std::fabs(position.y - targetpositionTemp.y) > flyingHeightChange)
            targetHavior = TargetBehavior::Flying;
        else
            targetHavior = TargetBehavior::Moving;
        targetpositionTemp = position;
    }
    // On a battlefield with a fixed floor the aim point is lifted to the centre's height, so the
    // autopilot is not led below it.
    if (CenterOfBattle && CenterOfBattle->fixedFloor && flight->PositionTarget.y < BattlePosition.y)
        flight->PositionTarget.y = BattlePosition.y;
}

void AIController::idleStep() {
    // After gotoCenter the aim point is the battle centre, so this waits until the aircraft is
    // back within FlyDistance of it.
    if (Vector3::distance(transform().position(), flight->PositionTarget) > FlyDistance) return;
    AIstate = AIState::Patrol;
    timestatetemp = Time::time();
}

// Every tagged object gets a firing check; the first to pass the lock test becomes the target.
void AIController::patrolStep() {
    for (const std::string& tag : TargetTag)
        for (GameObject* candidate : GameObject::findGameObjectsWithTag(tag)) {
            // Locking comes before the firing check because shootTarget may change the state
            // again: a candidate ahead and very close sends the aircraft straight into
            // TurnPosition.
            if (lockTest(*candidate)) lockOn(*candidate);
            shootTarget(candidate->transform().position());
        }
}

bool AIController::lockTest(const GameObject& candidate) const {
    // The random draw stands last, so it is made only for a candidate that passes the other tests.
    // Requiring no Target keeps a later candidate from replacing the first.
    return Time::time() > timetolockcount + TimeToLock &&
           Vector3::distance(transform().position(), candidate.transform().position()) < DistanceLock && !Target &&
           Random::range(0, 99) > lockDrawAbove;
}

void AIController::lockOn(GameObject& candidate) {
    Target = &candidate;
    flight->FollowTarget = true;
    AIstate = AIState::Attacking;
    timestatetemp = Time::time();
    WeaponSelected = drawWeapon();
}

void AIController::attackingStep() {
    if (Target) {
        flight->PositionTarget = Target->transform().position();
        float patience = attacking ? 5.f : 7.f;
        // The time counts from entering the state, not from the last shot. Once patience has run
        // out, the first frame with the target in range but outside the firing cone breaks off the
        // attack.
        if (!shootTarget(flight->PositionTarget) && Time::time() > timestatetemp + patience) turnPosition();
    } else {
        // Also reached when a patrol shot led to a break-away without a lock: TurnPosition ends in
        // Attacking, which finds no target.
        AIstate = AIState::Patrol;
        timestatetemp = Time::time();
    }
    returnIfOutside();
}

// The aim point runs ahead, to the chosen side and upward: the autopilot climbs and turns away.
void AIController::turnPositionStep() {
    if (Time::time() > timestatetemp + 7.f) {
        timestatetemp = Time::time();
        AIstate = AIState::Attacking;
    }
    returnIfOutside();
    Vector3 forward = transform().forward();
    Vector3& aim = flight->PositionTarget;
    float height = aim.y;
    // The shift adds up frame by frame. With forward (0, 0, 1), directionTurn (1, 0, 0) and Speed
    // 50, the aim moves 50 in x, 50 in z and 25 up each time.
    aim.x += (forward.x + directionTurn.x) * flight->Speed;
    aim.z += (forward.z + directionTurn.z) * flight->Speed;
    aim.y = height + flight->Speed * 0.5f;
}

void AIController::returnIfOutside() {
    if (Vector3::distance(BattlePosition, transform().position()) > FlyDistance) gotoCenter();
}

// Returns false only when the target is in range but outside the firing cone; true covers both
// closing in and having had a chance to fire. At an AttackDirection of 0.5 the cone reaches 60
// degrees from the nose.
bool AIController::shootTarget(Vector3 targetPos) {
    Vector3 toTarget = targetPos - transform().position();
    dot = Vector3::dot(toTarget.normalized(), transform().forward());
    float distance = toTarget.magnitude();
    if (distance > DistanceAttack) {
        flight->SpeedUp();
        return true;
    }
    if (dot < AttackDirection) {
        WeaponSelected = drawWeapon();
        return false;
    }
    attacking = true;
    // With AttackRate 80 the draws 0 to 80 fire, 81 in 100 for each call.
    if (Random::range(0, 99) <= AttackRate && flight->WeaponControl) flight->WeaponControl->launchWeapon(WeaponSelected);
    // Avoids flying into the target: at a DistanceAttack of 300 the aircraft turns away below 100.
    if (distance < DistanceAttack / 3.f) turnPosition();
    return true;
}

void AIController::turnPosition() {
    directionTurn = Vector3(float(Random::range(-1, 1)), float(Random::range(-1, 1)), float(Random::range(-1, 1)));
    AIstate = AIState::TurnPosition;
    timestatetemp = Time::time();
    attacking = false;
}

void AIController::gotoCenter() {
    flight->PositionTarget = BattlePosition;
    timestatetemp = Time::time();
    // lockTest demands an empty Target, so without this no new lock could follow.
    Target = nullptr;
    AIstate = AIState::Idle;
}

// An aircraft without launchers keeps index 0 rather than drawing from an empty range.
int AIController::drawWeapon() const {
    int count = flight->WeaponControl ? flight->WeaponControl->launcherCount() : 0;
    // The upper bound is included, hence count - 1: three launchers give 0, 1 or 2.
    return count > 0 ? Random::range(0, count - 1) : 0;
}
