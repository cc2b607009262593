/*
 * Adds a pilot to the open scene, then ticks the engine until the pilot has an outcome or is gone,
 * a quit is requested, or game time runs out.
 */
#include "app/bot/BotFlight.h"

#include "app/bot/BotPilot.h"
#include "content/LevelDesigns.h"
#include "mission/PlayerPositionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace app {

namespace {
// Beyond the countdown: the briefing's typing, the end camera and the claim.
constexpr float secondsBesideTheClock = 120.f;
} // namespace

engine::Ref<BotPilot> BotFlight::fly(bool claimsReward, std::ostream* narration) {
    engine::Ref<BotPilot> pilot = &engine::GameObject::create("Bot").addComponent<BotPilot>();
    pilot->claimsReward = claimsReward;
    pilot->narration = narration;
    // currentLevel must already index a level design, as at() throws otherwise.
    const float timeLimit = float(levelDesigns().at(size_t(PlayerPositionManager::currentLevel)).timeLimit);
    // With a timeLimit of 180, flying stops 300 game seconds from now.
    const float giveUpAt = engine::Time::time() + timeLimit + secondsBesideTheClock;
    while (pilot && pilot->outcome() == BotPilot::Outcome::Playing && engine::Time::time() < giveUpAt &&
           !engine_.quitRequested())
        engine_.tick(frameSeconds_);
    return pilot;
}

} // namespace app
