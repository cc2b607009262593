/*
 * Schedules its own hiding each time the object is enabled.
 */
#include "mission/INDICATION.h"

#include "platform/core/GameObject.h"

void INDICATION::onEnable() { invoke(&INDICATION::hide, timee); }

void INDICATION::hide() { gameObject().setActive(false); }
