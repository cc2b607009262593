#pragma once

namespace engine {
class GameObject;
}

// The ad orchestrator's object: the orchestrator with the game's ad settings, the
// ad buttons (child 0), the rate-us panel (child 1) and the reward wheel (child 2).
// It persists; a copy built by a later scene removes itself.
namespace content {
engine::GameObject& buildAdManager();
}
