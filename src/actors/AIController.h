#pragma once

#include "actors/AIState.h"
#include "actors/TargetBehavior.h"
#include "platform/combat/BattleCenter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

#include <limits>
#include <string>
#include <vector>

class FlightSystem;

// The brain of an enemy aircraft: picks a tagged target, steers the autopilot at it, fires when
// it is in range and ahead, breaks off, and returns to the battle area when it strays.
class AIController : public engine::Behaviour {
public:
    std::vector<std::string> TargetTag;
    engine::Ref<engine::GameObject> Target;
    float TimeToLock = 0.f;
    float AttackDirection = 0.5f;
    float DistanceLock = std::numeric_limits<float>::max();
    float DistanceAttack = 300.f;
    engine::Vector3 BattlePosition;
    engine::Ref<engine::BattleCenter> CenterOfBattle;
    float FlyDistance = 1000.f;
    AIState AIstate = AIState::Patrol;
    int WeaponSelected = 0;
    int AttackRate = 80;
    float timestatetemp = 0.f;
    float timetolockcount = 0.f;
    engine::Ref<FlightSystem> flight;
    bool attacking = false;
    engine::Vector3 directionTurn;
    TargetBehavior targetHavior = TargetBehavior::Static;
    engine::Vector3 targetpositionTemp;
    float dot = 0.f;

protected:
    void start() override;
    void update() override;

private:
    bool shootTarget(engine::Vector3 targetPos);
    void turnPosition();
    void gotoCenter();
    void TargetBehaviorCal();

    void idleStep();
    void patrolStep();
    void attackingStep();
    void turnPositionStep();
    bool lockTest(const engine::GameObject& candidate) const;
    void lockOn(engine::GameObject& candidate);
    void returnIfOutside();
    int drawWeapon() const;
};
