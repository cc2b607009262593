/*
 * Runs the inherited death handling first, then reports the failed level to the shooter's screens.
 */
#include "actors/SoldierDead.h"

#include "game/Seam.h"
#include "game/ShooterScreens.h"

void SoldierDead::OnDead(engine::GameObject* killer) {
    FlightOnDead::OnDead(killer);
    Seam<ShooterScreens>::call(&ShooterScreens::LevelFailMethod);
}
