#pragma once

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/core/DateTime.h"
#include "platform/prefs/PrefsOpening.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What `flightgame` was asked to do, checked word by word.
struct CommandLine {
    enum class Mode { Game, Prefs, Help, Version };

    static constexpr std::string_view usage =
        "usage: flightgame [--headless] [--scene NAME|INDEX] [--seconds N] [--seed S] [--prefs PATH]\n"
        "                  [--script FILE] [--screenshot FILE] [--bot] [--demo] [--level N] [--aircraft K]\n"
        "                  [--shooter] [--difficulty D] [--monkey] [--ads NETWORK:KEY=VALUE,...;...] [--date YYYY-MM-DD]\n"
        "                  [--window WxH] [--verbose]\n"
        "       flightgame [--prefs PATH] [--verbose] prefs list | get KEY | set KEY int|float|string VALUE | reset\n"
        "       flightgame --help | --version";

    // The words after the program name. A problem is written to `err` with the
    // usage, and gives nullopt (exit status 2).
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::ostream& err);
    // The usage, a line for each flag and prefs command, where the store lives and the exit statuses.
    static void writeHelp(std::ostream& out);

    // --prefs, or the player's usual store; throws engine::PrefsError when there is neither.
    std::filesystem::path storeLocation() const;
    // A path the player named holds what it holds; the game's own folder is the game's.
    engine::PrefsPlace prefsPlace() const { return prefs ? engine::PrefsPlace::Named : engine::PrefsPlace::OwnFolder; }
    // --bot, --demo, --level and --aircraft are the bot's to read.
    bool wantsBot() const { return bot || demo || level || aircraft || shooter || difficulty; }

    Mode mode = Mode::Game;
    bool headless = false;
    bool bot = false;   // a bot flies instead of the player
    bool demo = false;  // the bot flies a showcase
    bool monkey = false;  // random play for --seconds, every frame checked
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    std::optional<int> level;  // the level the bot flies, 0-based; a shooter mission's 1-based number
    std::optional<int> aircraft;  // the catalogue index of the aircraft the bot flies
    bool shooter = false;      // the bot plays a shooter mission instead
    std::optional<int> difficulty;  // the shooter's: 0 easy, 1 medium, 2 hard
    std::optional<std::string> scene;  // a build index or a scene name
    std::optional<float> seconds;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> adsSpec;  // --ads as given
    engine::AdsSettings ads;  // how the simulated ad networks behave, read from --ads
    std::optional<engine::DateTime> date;  // the calendar day the game's clock reads
    struct WindowSize {
        int width = 1280, height = 720;
    };
    WindowSize window;  // the window's size in pixels, and the screen's when headless
    std::vector<std::string> prefsArgs;  // the words after "prefs"

    // Sets up the running engine's ad networks and clock as the command line asks.
    void applyToEngine() const;
};

} // namespace app
