/*
 * Turns the ScrollSnap on its own object one page every five seconds, returning to page 0 after
 * the page equal to limit.
 */
#include "frontend/ChangeMyScreen.h"

#include "platform/widgets/ScrollSnap.h"

namespace {
constexpr float secondsPerPage = 5.f;
} // namespace

void ChangeMyScreen::start() {
    scrool = getComponent<engine::ScrollSnap>();
    invokeRepeating(&ChangeMyScreen::ChangeIndex, secondsPerPage, secondsPerPage);
}

void ChangeMyScreen::ChangeIndex() {
    if (!scrool) return;
    const int page = scrool->currentPage();
    scrool->goToScreen(page == limit ? 0 : page + 1);
}
