#include "actors/ShooterMission.h"

namespace {
void call(void (*handler)()) {
    if (handler) handler();
}
} // namespace

// Wiring, not state: it stays across scene loads and test resets.
ShooterMission::Handlers& ShooterMission::handlers() {
    static Handlers registered;
    return registered;
}

void ShooterMission::levelWon() { call(handlers().levelWon); }
void ShooterMission::showTaskHint() { call(handlers().showTaskHint); }
void ShooterMission::levelFailed() { call(handlers().levelFailed); }
