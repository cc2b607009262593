#pragma once

// What a destroyed objective target reports to the level's objective counter, which
// connects itself through a Seam.
class ObjectiveCounter {
public:
    virtual ~ObjectiveCounter() = default;

    virtual void checkObjectiveStatus() = 0;
};
