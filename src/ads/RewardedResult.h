#pragma once

// How a rewarded video asked for by a screen ended, as the orchestrator hands it back.
enum class RewardedResult {
    Finished,  // watched to the end: the asking screen pays
    Skipped,
    Failed,
    Unpaid,    // a network that pays no rewards showed it
    NotShown,  // the sequence had no rewarded video ready
};
