/*
 * Collects reset callbacks in one process-wide list and replays them in registration order.
 */
#include "platform/core/Statics.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so static initialisers in other files can register in whatever order
    // they run.
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool Statics::onReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void Statics::resetAll() {
    for (auto& reset : resets()) reset();
}

} // namespace engine
