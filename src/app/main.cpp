/*
 * Starts the program: the command line is parsed, then one mode is carried out and its status
 * becomes the exit code. Help and version answer at once; the other modes set up logging first,
 * then either work on the stored preferences or run the game, in a window or headless with the
 * flight bot attached.
 */
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/PrefsTool.h"
#include "app/StoreProblem.h"
#include "app/WindowRunner.h"
#include "app/bot/FlightBot.h"
#include "content/BuildSettings.h"
#include "content/scenes/PersistentObjects.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsError.h"

#include <iostream>
#include <memory>

namespace {

constexpr int done = 0;
constexpr int badCommandLine = 2;
// Enough for several sessions of a player's log, small enough to forget about.
constexpr std::uintmax_t logFileBytes = 4u << 20;

void routeLog(const app::CommandLine& commandLine) {
    using engine::Log;
    Log::setEcho(commandLine.verbose ? Log::Echo::Everything : Log::Echo::Problems);
    const auto file = Log::defaultFile();
    // An empty path means there is no place for a log, which passes silently. A file that cannot
    // be written brings only a warning, and the game still runs.
    if (!file.empty() && !Log::writeTo(file, logFileBytes)) Log::warning("Cannot write the log file " + file.string());
}

int runGame(const app::CommandLine& commandLine) {
    if (!commandLine.headless)
        return app::runWindow(commandLine, content::buildSettings(), content::buildPersistentObjects, std::cerr);
    app::HeadlessRunner runner(content::buildSettings());
    runner.setPersistentObjects(content::buildPersistentObjects);
    runner.setBot(std::make_unique<app::FlightBot>(app::HeadlessRunner::frameSeconds));
    return runner.run(commandLine, std::cout, std::cerr);
}

int runPrefs(const app::CommandLine& commandLine) {
    // A store problem becomes a message and an exit status of its own; other exceptions are not
    // caught here.
    try {
        return runPrefsTool(commandLine.prefsArgs, commandLine.storeLocation(), commandLine.prefsPlace(), std::cout,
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
    using Mode = app::CommandLine::Mode;
    if (commandLine->mode == Mode::Help) {
        app::CommandLine::writeHelp(std::cout);
        return done;
    }
    if (commandLine->mode == Mode::Version) {
        // The version macro must be a string literal, as it is joined to its neighbours at compile
        // time.
        std::cout << "flightgame " FLIGHTGAME_VERSION "\n";
        return done;
    }
    // Comes after help and version, so asking for those opens no log file.
    routeLog(*commandLine);
    return commandLine->mode == Mode::Prefs ? runPrefs(*commandLine) : runGame(*commandLine);
}
