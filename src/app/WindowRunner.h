#pragma once

#include "app/CommandLine.h"
#include "platform/core/BuildSettings.h"

#include <ostream>

namespace app {

// The game in a desktop window on the real clock: the start scene (--scene, or
// build index 0) until the window closes or the game quits, or for --seconds;
// --screenshot writes the last frame as a PNG. Returns the exit status: 0 done,
// 1 no window or the screenshot failed, 2 a bad scene, store or flag.
int runWindow(const CommandLine& commandLine, const engine::BuildSettings& buildSettings, std::ostream& err);

} // namespace app
