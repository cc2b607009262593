/*
 * Counts delay down and shows a star each time it runs out, until currentEa reaches ea; Reset, run
 * on start and on the down arrow, hides the stars and starts the count again.
 */
#include "mission/starFxController.h"

#include "game/ListEntry.h"
#include "platform/input/Input.h"

using namespace engine;

Static<Ref<starFxController>> starFxController::myStarFxController;

namespace {
constexpr int shownStars = 3;
} // namespace

void starFxController::awake() { myStarFxController = this; }

void starFxController::start() { Reset(); }

void starFxController::Reset() {
    for (int i = 0; i < shownStars; ++i)
        if (const auto* star = entryAt(starFX, i); star && *star) (*star)->setActive(false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
}

void starFxController::update() {
    if (!isEnd) step();
    if (Input::getKeyDown(KeyCode::DownArrow)) Reset();
}

void starFxController::step() {
    currentDelay -= Time::deltaTime();
    if (currentDelay > 0.f) return;
    currentDelay = delay;
    // With ea at 2, the first two delays show stars 0 and 1 and the third ends the run.
    if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
        return;
    }
    showStar(currentEa);
    ++currentEa;
}

void starFxController::showStar(int index) {
    if (const auto* star = entryAt(starFX, index); star && *star) (*star)->setActive(true);
}
