/*
 * Takes the hand down and stores 1, the value at which tutorialManager stops showing hands.
 */
#include "mission/setFinalTutorialPref.h"

#include "game/Guidance.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

void setFinalTutorialPref::setPref() {
    hideGuidanceHand();
    engine::PlayerPrefs::setInt(StoredKeys::tutorial, 1);
}
