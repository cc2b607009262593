#include "app/HeadlessRunner.h"

#include "app/ParseNumber.h"
#include "app/ScriptActions.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/StoreProblem.h"
#include "app/monkey/Monkey.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace app {

namespace {
constexpr int done = 0;
constexpr int expectationFailed = 1;
constexpr int badInput = 2;
} // namespace

int HeadlessRunner::run(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    engine::Engine engine(buildSettings_);
    // Everything the command line names is checked before the store is touched.
    if (!checkFlags(commandLine, err)) return badInput;
    const auto startScene = startSceneIndex(commandLine, err);
    if (!startScene) return badInput;
    const auto script = loadScript(commandLine, err);
    if (!script) return badInput;
    if (const auto problem = openStore(commandLine, err)) return *problem;
    if (commandLine.seed) engine::Random::seed(*commandLine.seed);
    commandLine.applyToEngine();
    if (commandLine.wantsBot() || *startScene != 0) buildPersistentObjects(engine, persistentObjects_);
    int status = done;
    if (commandLine.wantsBot()) {
        status = bot_->play(engine, commandLine, out, err);
    } else if (commandLine.monkey) {
        engine.loadSceneNow(*startScene);
        status = Monkey(engine, commandLine.seed.value_or(0), frameSeconds).play(*commandLine.seconds, out);
    } else {
        engine.loadSceneNow(*startScene);
        status = play(engine, commandLine, *script, err);
    }
    engine::PlayerPrefs::save();
    return status;
}

void HeadlessRunner::buildPersistentObjects(engine::Engine& engine, const std::function<void()>& build) {
    if (!build) return;
    // As a scene builder would: every field is set before the objects wake.
    engine.beginConstruction();
    build();
    engine.endConstruction();
    // One frame, as in the first scene: each object wakes, starts and keeps itself for the run
    // (the music only marks itself to stay on its first frame).
    engine.runFrames(1);
}

bool HeadlessRunner::checkFlags(const CommandLine& commandLine, std::ostream& err) const {
    if (commandLine.screenshot) {
        err << "flightgame: --screenshot needs the window; a headless run draws no picture\n";
        return false;
    }
    if (!commandLine.wantsBot()) return true;
    if (!bot_) {
        err << "flightgame: no bot is registered in this build (--bot, --demo and --level need one)\n";
        return false;
    }
    // The bot opens the level scene itself and plays until it is decided.
    if (commandLine.scene || commandLine.script || commandLine.seconds) {
        err << "flightgame: the bot plays on its own; --bot, --demo and --level take no --scene, --script or --seconds\n";
        return false;
    }
    return true;
}

std::optional<int> HeadlessRunner::openStore(const CommandLine& commandLine, std::ostream& err) {
    try {
        engine::PlayerPrefs::openFile(commandLine.storeLocation(), {commandLine.prefsPlace()});
        return std::nullopt;
    } catch (const engine::PrefsError& error) {
        err << "flightgame: " << error.what() << '\n';
        return storeProblemStatus(error);
    }
}

std::optional<int> HeadlessRunner::startSceneIndex(const CommandLine& commandLine, std::ostream& err) const {
    if (!commandLine.scene) return 0;
    const std::string& wanted = *commandLine.scene;
    const auto index = parseNumber<int>(wanted);
    const int found = index ? *index : engine::SceneManager::buildIndexOf(wanted);
    // A free slot of the build has no name and holds no scene.
    if (found < 0 || size_t(found) >= buildSettings_.size() || buildSettings_[size_t(found)].name.empty()) {
        err << "flightgame: no scene " << wanted << " in the build\n";
        return std::nullopt;
    }
    return found;
}

std::optional<Script> HeadlessRunner::loadScript(const CommandLine& commandLine, std::ostream& err) {
    if (!commandLine.script) return Script{};
    const std::string name = commandLine.script->string();
    // A folder opens as an empty stream, which would play as an empty script.
    if (std::filesystem::is_directory(*commandLine.script)) {
        err << "flightgame: the script " << name << " is a folder\n";
        return std::nullopt;
    }
    std::ifstream file(*commandLine.script);
    if (!file) {
        err << "flightgame: cannot read the script " << name << '\n';
        return std::nullopt;
    }
    auto parsed = ScriptParser::parse(file);
    if (const auto* problem = std::get_if<ScriptParser::Problem>(&parsed)) {
        err << "flightgame: script " << name << " line " << problem->line << ": " << problem->problem << '\n';
        return std::nullopt;
    }
    return std::get<Script>(std::move(parsed));
}

int HeadlessRunner::play(engine::Engine& engine, const CommandLine& commandLine, const Script& script,
                         std::ostream& err) {
    if (!commandLine.script && !commandLine.seconds) {
        playUntilQuit(engine);
        return done;
    }
    if (const auto failure = ScriptRunner({engine, frameSeconds}).run(script)) {
        err << "flightgame: script " << commandLine.script->string() << ' ' << failure->message() << '\n';
        return expectationFailed;
    }
    if (commandLine.seconds) actions::waitSeconds(*commandLine.seconds)({engine, frameSeconds});
    return done;
}

void HeadlessRunner::playUntilQuit(engine::Engine& engine) {
    // Nothing scripts or times this run, so it keeps to the wall clock rather than spin a core.
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(frameSeconds));
    auto nextFrame = std::chrono::steady_clock::now();
    while (!engine.quitRequested()) {
        engine.tick(frameSeconds);
        nextFrame += frame;
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace app
