#pragma once

namespace content {

// Build index 7: the shooter missions on one map; the stored "LevelNumber" picks the mission.
void buildShooterScene();

} // namespace content
