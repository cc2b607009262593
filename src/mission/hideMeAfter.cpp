/*
 * Schedules a single deactivation from start; the object is switched off, not destroyed.
 */
#include "mission/hideMeAfter.h"

#include "platform/core/GameObject.h"

namespace {
constexpr float shownSeconds = 4.f;
}

void hideMeAfter::start() { invoke(&hideMeAfter::hide, shownSeconds); }

void hideMeAfter::hide() { gameObject().setActive(false); }
