#pragma once

namespace engine {
class Engine;
}

namespace content {

// Opens a scene of the build as the scene chain would reach it: a run that starts past the
// first scene gets the survivors of the earlier scenes first, settled in as the chain leaves them.
void openScene(engine::Engine& engine, int buildIndex);

} // namespace content
