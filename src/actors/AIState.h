/*
 * Names four AI states and fixes the integer value of each.
 */
#pragma once

enum class AIState { Idle = 0, Patrol = 1, Attacking = 2, TurnPosition = 3 };
