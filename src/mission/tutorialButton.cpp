/*
 * Hides the current hand first, then requests the given one without delay.
 */
#include "mission/tutorialButton.h"

#include "game/Guidance.h"

void tutorialButton::showIndexTutorial(int tutorialIndex) {
    hideGuidanceHand();
    requestGuidanceHand(tutorialIndex, 0.f);
}
