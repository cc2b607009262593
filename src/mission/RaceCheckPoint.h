#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/math/Color.h"

#include <string>

// One gate of a race against an opponent. Gates are numbered from -1 so that a
// gate is in order when the player has passed exactly one more than its number.
class RaceCheckPoint : public engine::Behaviour {
public:
    // Shared by every gate: gates passed by the player, gate entries by the opponent.
    static engine::Static<int> playerPickPoint;
    static engine::Static<int> enemyPickPoint;

    int myCheckPointIndex = 0;
    int maxRacePoint = 0;
    std::string playerTag;
    std::string enemyTag;
    engine::Ref<engine::GameObject> indication;      // hint for a gate flown out of order
    engine::Ref<engine::GameObject> myCubeCollider;  // the gate's visible body
    engine::Color changeColor;
    bool playerHits = false;
    int playerValue = 0;
    int oppoValue = 0;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void playerEntered();
    void markPassed();
    void enemyEntered();
    void decideRace() const;
};
