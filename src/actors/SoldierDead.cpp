#include "actors/SoldierDead.h"

#include "actors/ShooterMission.h"

void SoldierDead::OnDead(engine::GameObject* killer) {
    FlightOnDead::OnDead(killer);
    ShooterMission::levelFailed();
}
