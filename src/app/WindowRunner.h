#pragma once

#include "app/CommandLine.h"
#include "platform/core/BuildSettings.h"

#include <functional>
#include <ostream>

namespace app {

// The game in a desktop window on the real clock: the start scene (--scene, or
// build index 0) until the window closes or the game quits, or for --seconds;
// --screenshot writes the last frame as a PNG. With --script the script plays on
// fixed 1/60 s frames as in a headless run, then --seconds game seconds, shown in
// the window. Returns the exit status: 0 done, 1 no window, the screenshot failed
// or an expectation did not hold, 2 a bad scene, script, store or flag.
// persistentObjects builds what outlives scene loads for a run that starts at a later scene.
int runWindow(const CommandLine& commandLine, const engine::BuildSettings& buildSettings,
              const std::function<void()>& persistentObjects, std::ostream& err);

} // namespace app
