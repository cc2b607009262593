#include "app/WindowRunner.h"

#include "app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/desktop/DesktopWindow.h"

#include <exception>

namespace app {

namespace {
constexpr int done = 0;
constexpr int failed = 1;
constexpr int badInput = 2;

bool checkFlags(const CommandLine& commandLine, std::ostream& err) {
    if (commandLine.script || commandLine.wantsBot()) {
        err << "flightgame: --script, --bot, --demo and --level drive a headless run; add --headless\n";
        return false;
    }
    return true;
}
} // namespace

int runWindow(const CommandLine& commandLine, const engine::BuildSettings& buildSettings, std::ostream& err) {
    if (!checkFlags(commandLine, err)) return badInput;
    try {
        // The window comes first: the engine's systems pick up its size and context.
        engine::DesktopWindow window("flightgame", 1280, 720);
        engine::Engine engine(buildSettings);
        const HeadlessRunner scenes(buildSettings);
        const auto startScene = scenes.startSceneIndex(commandLine, err);
        if (!startScene || !HeadlessRunner::openStore(commandLine, err)) return badInput;
        if (commandLine.seed) engine::Random::seed(*commandLine.seed);
        engine.loadSceneNow(*startScene);
        return window.run(engine, {commandLine.seconds, commandLine.screenshot}) ? done : failed;
    } catch (const std::exception& error) {
        err << "flightgame: " << error.what() << '\n';
        return failed;
    }
}

} // namespace app
