#pragma once

#include "platform/core/math/Vector2.h"

// One frame of the soldier's controls, from the keyboard and mouse, a game controller or
// the touch controls (which the bot presses too).
struct SoldierInput {
    engine::Vector2 move;  // x right, y forward, each -1 to 1
    engine::Vector2 look;  // degrees to turn this frame: x right, y up
    bool run = false;
    bool jump = false;
    bool shoot = false;      // held
    bool shootStart = false; // pressed this frame
    bool reload = false;
    bool nextWeapon = false;
    int pickWeapon = -1;  // a number key's slot, or -1
    bool grenade = false;
    bool healthBox = false;

    static SoldierInput read();
};
