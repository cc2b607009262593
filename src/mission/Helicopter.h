#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

// The escape helicopter of the shooter missions: it starts up when the player reaches it.
class Helicopter : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> Heli;           // its own, taken at start
    engine::Ref<engine::GameObject> LargePropelar;   // rotors; their spinning starts disabled
    engine::Ref<engine::GameObject> SmallPropelar;
    engine::Ref<engine::GameObject> PointArrow;      // guides the player to it
    bool playonce = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Starts or stops a rotor's spinning (a rotor object carries nothing but its spinner).
    static void spin(engine::GameObject* rotor, bool on);
};
