#pragma once

// The ad break of a screen the player is leaving or pausing at: a sequence and
// the slot-1 banner, once the release day has come and the guidance is finished.
namespace AdBreak {

bool allowed();
void show(int sequenceId);

} // namespace AdBreak
