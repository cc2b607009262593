#pragma once

#include "actors/ObjectiveCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

// Counts the objectives of the level being flown and ends it when the count is reached.
class HOW_MANY_OBJECT_HERE : public engine::Behaviour, public ObjectiveCounter {
public:
    static engine::Static<engine::Ref<HOW_MANY_OBJECT_HERE>> instance;

    int maxObjective = 0;        // objectives that win the level
    int remainingObjective = 0;  // objectives met so far; counts up

    void checkObjectiveStatus() override;
    // checkObjectiveStatus on the registered counter, if the level has one.
    static void report();
    void actionCamera();
    void levelComplete();

    void awake() override;

private:
    void finishLevel();
};
