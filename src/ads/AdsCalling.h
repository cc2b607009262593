#pragma once

#include "platform/core/Behaviour.h"

// Buttons that ask the orchestrator for a sequence or a banner, one call each.
// The names do not limit what the sequences hold.
class AdsCalling : public engine::Behaviour {
public:
    void IntertialNetOne();
    void VideoAd();
    void VideoRewarded();
    void REwadedNetOne();
    void NetTwointer();
    void NetTwoRewarded();
    void Banner();
    void Banner2();
    void Reactanle();
    void NetTwobannerCalling();
};
