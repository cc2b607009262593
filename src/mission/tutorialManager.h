#pragma once

#include "game/Guidance.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <vector>

// The pointing hands of one scene, by hand number; shows them only until the guidance is done.
class tutorialManager : public engine::Behaviour, public Guidance {
public:
    static engine::Static<engine::Ref<tutorialManager>> instance;

    std::vector<engine::Ref<engine::GameObject>> tutorial;
    int index = 0;

    // Remembers the hand and shows it after time seconds of game time.
    void viewHand(int handIndex, float time) override;
    // Shows the remembered hand, unless the guidance is finished.
    void viewHand();
    void viewHandAutoHide(int handIndex, float time);
    void HideHand() override;

protected:
    void awake() override;
};
