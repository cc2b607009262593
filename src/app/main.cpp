#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/PrefsTool.h"
#include "app/StoreProblem.h"
#include "app/WindowRunner.h"
#include "app/bot/FlightBot.h"
#include "content/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsError.h"

#include <iostream>
#include <memory>

namespace {

constexpr int badCommandLine = 2;

int runGame(const app::CommandLine& commandLine) {
    if (!commandLine.headless) return app::runWindow(commandLine, content::buildSettings(), std::cerr);
    app::HeadlessRunner runner(content::buildSettings());
    runner.setBot(std::make_unique<app::FlightBot>(app::HeadlessRunner::frameSeconds));
    return runner.run(commandLine, std::cout, std::cerr);
}

int runPrefs(const app::CommandLine& commandLine) {
    try {
        return runPrefsTool(commandLine.prefsArgs, commandLine.storeLocation(), commandLine.storePlace(), std::cout,
                            std::cerr);
    } catch (const engine::PrefsError& error) {
        std::cerr << "flightgame: " << error.what() << '\n';
        return app::storeProblemStatus(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto commandLine = app::CommandLine::parse({argv + 1, argv + argc}, std::cerr);
    if (!commandLine) return badCommandLine;
    engine::Log::setEcho(true);
    return commandLine->mode == app::CommandLine::Mode::Prefs ? runPrefs(*commandLine) : runGame(*commandLine);
}
