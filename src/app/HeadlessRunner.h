#pragma once

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/ScriptCommand.h"
#include "platform/core/BuildSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace app {

// The game without a window: the engine loop on the build's scenes at a fixed
// 1/60 s a frame, so a run with the same seed and script plays the same way.
class HeadlessRunner {
public:
    static constexpr float frameSeconds = 1.f / 60.f;

    explicit HeadlessRunner(engine::BuildSettings buildSettings) : buildSettings_(std::move(buildSettings)) {}

    // Without one, --bot, --demo and --level are refused.
    void setBot(std::unique_ptr<Bot> bot) { bot_ = std::move(bot); }
    // Builds the objects that outlive scene loads (the first scene builds them in a
    // whole session); a run that starts at a later scene, or the bot's, gets them first.
    void setPersistentObjects(std::function<void()> build) { persistentObjects_ = std::move(build); }
    static void buildPersistentObjects(engine::Engine& engine, const std::function<void()>& build);

    // Plays the start scene (--scene, or build index 0): the script, then --seconds
    // game seconds; with neither, until the game quits. Returns the exit status:
    // 0 done, 1 an expectation failed or the store cannot be used, 2 a bad scene,
    // script or flag, or a file at --prefs that is not a store.
    // With --bot, --demo or --level the bot plays instead and its status is returned.
    // The bot reports to `out`; problems go to `err`.
    int run(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

    // Also used by the window: the store of --prefs and the scene of --scene.
    // nullopt once the store is open, else the exit status for it.
    static std::optional<int> openStore(const CommandLine& commandLine, std::ostream& err);
    std::optional<int> startSceneIndex(const CommandLine& commandLine, std::ostream& err) const;
    // The script of --script (empty without one), or nullopt when it is unreadable or malformed.
    static std::optional<Script> loadScript(const CommandLine& commandLine, std::ostream& err);
    // The script, then --seconds game seconds; with neither, until the game quits.
    static int play(engine::Engine& engine, const CommandLine& commandLine, const Script& script, std::ostream& err);

private:
    bool checkFlags(const CommandLine& commandLine, std::ostream& err) const;
    static void playUntilQuit(engine::Engine& engine);

    engine::BuildSettings buildSettings_;
    std::unique_ptr<Bot> bot_;
    std::function<void()> persistentObjects_;
};

} // namespace app
