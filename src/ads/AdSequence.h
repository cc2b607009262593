#pragma once

#include "ads/AdNetwork.h"

#include <vector>

// One numbered sequence: the networks taken in turn, and the one tried when the
// turn's network has nothing ready. Its place in the rotation lasts the run.
struct AdSequence {
    std::vector<AdNetwork> adSequence;  // at least one entry
    AdNetwork failOver = AdNetwork::EMPTY;
    bool skipFirst = true;

    int count = 0;
    bool isFirst = true;

    int Count() const { return count; }
    void Count(int value) { count = value; }
    // Reads and clears the first-request mark.
    bool IsFirst() {
        const bool first = isFirst;
        isFirst = false;
        return first;
    }
};
