#pragma once

#include "ads/RewardedResult.h"
#include "platform/core/Behaviour.h"

#include <functional>
#include <string_view>

class StoreController;

// What a finished rewarded video pays in the shooter's shop, and the flag that asks for it.
struct VideoReward {
    std::string_view flag;
    void (*grant)(StoreController&);

    static const VideoReward health;    // one health box
    static const VideoReward grenades;  // two grenades
    static const VideoReward coins;     // 200 coins

    static constexpr int rewardedSequence = 4;

    // Raises the flag and plays a video for asker. The orchestrator clears the flag after a
    // finished video and pays nothing itself, so the reward is granted here once the flag
    // is settled; done hears the result and whether it was granted. False when no
    // orchestrator is there to play it.
    bool request(engine::Behaviour& asker, std::function<void(RewardedResult, bool granted)> done) const;
};
