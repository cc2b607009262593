#pragma once

namespace content {

// The flight level scene: the world, every aircraft, all ten levels' spawn points and
// props, and the level's controllers and screens.
void buildLevelScene();

} // namespace content
