#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <string>
#include <vector>

// Turns an aircraft's contacts with the scenery into damage to itself.
class FlightOnHit : public engine::Behaviour {
public:
    std::vector<std::string> Tag{"Scene"};
    std::string AirportTag = "Airport";
    int Damage = 100;
    std::vector<engine::AudioClipPtr> SoundOnHit;

    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool hurts(const std::string& tag) const;
};
