/*
 * Reads the program's arguments against one table of flags, which also supplies the option list of
 * the help. Each flag carries a function that checks its value and stores it in the command line.
 * Once all words are read, parse checks the flags against each other, so they may come in any
 * order, and then reads the --ads text. The first problem is printed with the usage and ends the
 * parse with nothing returned. A successful result is later applied to a running engine.
 */
#include "app/CommandLine.h"

#include "app/AdsOption.h"
#include "app/ParseNumber.h"
#include "app/RunLimits.h"
#include "content/AircraftCatalogue.h"
#include "content/LevelDesigns.h"
#include "content/shooter/ShooterMissions.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <limits>
#include <set>

namespace app {

namespace {

int shooterMissions() { return int(ShooterMissions::all().size()); }

// Reads one flag into the command line: a switch gets an empty value. False when the value is not one.
using ValueReader = std::function<bool(CommandLine&, const std::string&)>;

// One flag as the parser reads it and the help describes it.
struct Flag {
    // Spelled with its dashes and matched whole, so "--level=3" is an unknown argument.
    std::string_view name;
    std::string_view value;  // what its value is, for the help; empty for a switch
    // An owned string, because some help texts are put together from limits known only at run
    // time.
    std::string help;
    // May leave its field changed when it returns false; parse then discards the whole command
    // line.
    ValueReader read;
};

ValueReader on(bool CommandLine::*field) {
    // The assignment's own value is true, which doubles as the success result.
    return [field](CommandLine& commandLine, const std::string&) { return commandLine.*field = true; };
}

// The last mode flag wins: "--help --version" ends as Version. Parsing goes on after it, so a bad
// argument further along is still rejected.
ValueReader mode(CommandLine::Mode wanted) {
    return [wanted](CommandLine& commandLine, const std::string&) {
        commandLine.mode = wanted;
        return true;
    };
}

template <class Field>
ValueReader word(std::optional<Field> CommandLine::*field) {
    // Works for any field type built from a string, here plain strings and paths. An empty
    // argument is refused.
    return [field](CommandLine& commandLine, const std::string& value) {
        commandLine.*field = Field(value);
        return !value.empty();
    };
}

// Durations, seeds and levels are never negative; `high` is the largest allowed.
template <class Number>
ValueReader number(std::optional<Number> CommandLine::*field, Number high = std::numeric_limits<Number>::max()) {
    return [field, high](CommandLine& commandLine, const std::string& value) {
        // Stores and copies the parsed number in one step; nullopt means the text was not a
        // number. Both bounds are inclusive.
        const auto read = commandLine.*field = parseNumber<Number>(value);
        return read && *read >= Number{} && *read <= high;
    };
}

// "800x600": a window from 320x240 to 7680x4320 pixels.
ValueReader windowSize() {
    return [](CommandLine& commandLine, const std::string& value) {
        // Cuts at the first lowercase 'x': "800x600" gives 800 and 600. The window keeps its
        // default size until both numbers have passed.
        const size_t cross = value.find('x');
        if (cross == std::string::npos) return false;
        const auto width = parseNumber<int>(value.substr(0, cross));
        const auto height = parseNumber<int>(value.substr(cross + 1));
        if (!width || !height || *width < 320 || *height < 240 || *width > 7680 || *height > 4320) return false;
        commandLine.window = {*width, *height};
        return true;
    };
}

ValueReader calendarDay() {
    return [](CommandLine& commandLine, const std::string& value) {
        commandLine.date = engine::DateTime::parseDate(value);
        return commandLine.date.has_value();
    };
}

const std::vector<Flag>& flags() {
    using Mode = CommandLine::Mode;
    // Built once, on the first call, in the order the help prints. The reader of --level accepts
    // up to the larger of the two level ranges, because --shooter may still follow; parse narrows
    // it once all flags are known. An entry with an empty value text is a switch and takes no
    // following word.
    static const std::vector<Flag> table{
        {"--headless", "", "play without a window, on fixed 1/60 s frames", on(&CommandLine::headless)},
        {"--scene", "NAME|INDEX", "start at this scene (default: build index 0)", word(&CommandLine::scene)},
        {"--seconds", "N",
         "play N game seconds (at most " + std::to_string(int(maxGameSeconds)) +
             ") after the script, then exit (in a window without a script: real seconds)",
         number(&CommandLine::seconds, maxGameSeconds)},
        {"--seed", "S", "seed the game's random numbers", number(&CommandLine::seed)},
        {"--prefs", "PATH", "keep the saved progress in this file instead of the usual one", word(&CommandLine::prefs)},
        {"--script", "FILE", "play this script of input and expectations first", word(&CommandLine::script)},
        {"--screenshot", "FILE", "write the last frame as a PNG (needs the window)", word(&CommandLine::screenshot)},
        {"--bot", "", "with --headless: the bot flies the level of --level", on(&CommandLine::bot)},
        {"--demo", "", "with --headless: the bot flies the levels in turn from the saved progress",
         on(&CommandLine::demo)},
        {"--level", "N",
         "the level the bot flies, 0 to " + std::to_string(levelDesigns().size() - 1) +
             " (default 0); with --shooter the mission, 1 to " + std::to_string(shooterMissions()),
         number(&CommandLine::level, std::max(int(levelDesigns().size()) - 1, shooterMissions()))},
        {"--aircraft", "K",
         "the aircraft the bot flies, 0 to " + std::to_string(aircraftCatalogue().size() - 1) +
             " in hangar order (default 0), with its stored stats, bought or not",
         number(&CommandLine::aircraft, int(aircraftCatalogue().size()) - 1)},
        {"--monkey", "",
         "with --headless --seconds N: random presses and input for N game seconds, every frame checked "
         "(cash, stored types, stuck scenes); exits 1 at the first problem",
         on(&CommandLine::monkey)},
        {"--shooter", "", "with --headless --bot: the bot plays the shooter mission of --level", on(&CommandLine::shooter)},
        {"--difficulty", "D", "the shooter's difficulty: 0 easy (default), 1 medium, 2 hard",
         number(&CommandLine::difficulty, 2)},
        {"--ads", "SPEC",
         "how the simulated ad networks behave, e.g. \"first:fill=0.5,latency=2;second:fill=0;video:result=skipped\"",
         word(&CommandLine::adsSpec)},
        {"--date", "YYYY-MM-DD", "run the game's clock on this calendar day", calendarDay()},
        {"--window", "WxH", "open the window this many pixels wide and high (default 1280x720)", windowSize()},
        {"--verbose", "", "print every log line on the terminal, not only warnings and errors",
         on(&CommandLine::verbose)},
        {"--help", "", "print this help and exit", mode(Mode::Help)},
        {"--version", "", "print the version and exit", mode(Mode::Version)},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid for the rest of the run.
const Flag* findFlag(std::string_view name) {
    const auto found = std::ranges::find(flags(), name, &Flag::name);
    return found == flags().end() ? nullptr : &*found;
}

constexpr std::string_view prefsCommands =
    "Prefs commands:\n"
    "  prefs list                            every stored key with its type and value\n"
    "  prefs get KEY                         the value of one key\n"
    "  prefs set KEY int|float|string VALUE  store a value\n"
    "  prefs reset                           delete every stored key\n";

// Written by hand, so it has to be kept in step with the statuses the runners return.
constexpr std::string_view exitStatus =
    "Exit status:\n"
    "  0   done: the run ended, every expectation of the script held, the bot won\n"
    "      its levels and was paid, or the prefs command succeeded\n"
    "  1   an expectation of the script failed, the bot lost a level or ran out of\n"
    "      time, the window or the screenshot failed, prefs get found no such key,\n"
    "      the store cannot be used where it is, or a write did not reach it\n"
    "  2   a bad command line or flag value, an unknown scene, an unreadable or\n"
    "      malformed script, or a --prefs file that is not a store (left as it is)\n";

constexpr std::string_view storePlace =
    "Files:\n"
    "  The saved progress is $XDG_DATA_HOME/flightgame/prefs.db, or\n"
    "  ~/.local/share/flightgame/prefs.db when XDG_DATA_HOME is unset or not an\n"
    "  absolute path; --prefs PATH names another file.\n"
    "  The log is $XDG_STATE_HOME/flightgame/flightgame.log, or under\n"
    "  ~/.local/state; past 4 MB it moves to flightgame.log.1.\n";

// Returns nullopt so that parse can report and leave in one statement.
std::nullopt_t rejected(std::ostream& err, const std::string& problem) {
    err << "flightgame: " << problem << '\n' << CommandLine::usage << '\n';
    return std::nullopt;
}

// "--scene --headless" lost its value; it does not name a scene called "--headless".
bool missingValue(const std::vector<std::string>& args, size_t valueIndex) {
    // The end check comes first, since the index may be one past the last word. A single dash
    // passes: "--seconds -5" gets as far as the range check and is refused there as a bad value.
    return valueIndex == args.size() || args[valueIndex].starts_with("--");
}

} // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::ostream& err) {
    CommandLine commandLine;
    // The prefs tool takes the store's location and nothing that belongs to a game run.
    bool gameFlags = false;
    // Holds views of the table's names, which outlive the loop.
    std::set<std::string_view> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Ends the parse: all later words go to the prefs tool unread, even if they look like
        // flags. A "prefs" that follows a flag needing a value is consumed as that value and never
        // gets here.
        if (arg == "prefs") {
            if (gameFlags) return rejected(err, "prefs takes no game flags, only --prefs");
            commandLine.mode = Mode::Prefs;
            commandLine.prefsArgs.assign(args.begin() + std::ptrdiff_t(i) + 1, args.end());
            return commandLine;
        }
        const Flag* flag = findFlag(arg);
        if (!flag) return rejected(err, "unknown argument " + arg);
        // A second value would silently win over the first; say which one is meant.
        if (!given.insert(flag->name).second) return rejected(err, arg + " is given twice");
        // Also set by --help and --version, so neither can precede prefs.
        gameFlags = gameFlags || (arg != "--prefs" && arg != "--verbose");
        if (flag->value.empty()) {
            flag->read(commandLine, {});
            continue;
        }
        if (missingValue(args, i + 1)) return rejected(err, arg + " needs a value");
        // Steps over the value, so the loop does not read it as a flag.
        const std::string& value = args[++i];
        if (!flag->read(commandLine, value)) return rejected(err, "bad value for " + arg + ": " + value);
    }
    // The shooter's missions count from 1, the flight levels from 0.
    const int firstLevel = commandLine.shooter ? 1 : 0;
    const int lastLevel = commandLine.shooter ? shooterMissions() : int(levelDesigns().size()) - 1;
    // For example, "--shooter --level 0" passes the flag's reader but is refused here, because
    // missions start at 1.
    if (commandLine.level && (*commandLine.level < firstLevel || *commandLine.level > lastLevel))
        return rejected(err, "bad value for --level: " + std::to_string(*commandLine.level));
    if (commandLine.difficulty && !commandLine.shooter) return rejected(err, "--difficulty belongs to --shooter");
    if (commandLine.monkey && (!commandLine.headless || !commandLine.seconds))
        return rejected(err, "--monkey needs --headless and --seconds");
    // The bot test covers --level, --aircraft and the other bot flags too, so "--monkey --level 2"
    // is refused as well.
    if (commandLine.monkey && (commandLine.wantsBot() || commandLine.script))
        return rejected(err, "--monkey plays on its own, with no bot and no --script");
    if (commandLine.shooter && commandLine.demo) return rejected(err, "--shooter plays one mission, not --demo");
    if (commandLine.shooter && commandLine.aircraft) return rejected(err, "--aircraft belongs to the flight levels, not --shooter");
    // Without --ads the settings keep their defaults.
    if (commandLine.adsSpec) {
        auto parsed = AdsOption::parse(*commandLine.adsSpec);
        if (const auto* problem = std::get_if<std::string>(&parsed)) return rejected(err, "bad value for --ads: " + *problem);
        commandLine.ads = std::get<engine::AdsSettings>(std::move(parsed));
    }
    return commandLine;
}

// Needs a current engine, so one must be constructed first; HeadlessRunner calls this before it
// loads the start scene. The ad networks and screen size are set on each call, the clock only when
// --date was given.
void CommandLine::applyToEngine() const {
    engine::Engine::current().system<engine::AdSdk>().configure(ads);
    if (date) engine::DateTime::setToday(*date);
    engine::Screen::setSize(window.width, window.height);
}

void CommandLine::writeHelp(std::ostream& out) {
    out << "Usage: flightgame [OPTION]...\n"
           "  or:  flightgame [--prefs PATH] prefs COMMAND\n\n"
        << "Plays the flight game in a desktop window, or headless for tests, bots and\n"
           "scripted replays; the prefs commands inspect and edit the saved progress.\n\n"
        << "Options:\n";
    for (const Flag& flag : flags()) {
        std::string spelled(flag.name);
        if (!flag.value.empty()) spelled += ' ' + std::string(flag.value);
        // Pads the flag and its value to 20 columns: "--seconds N" has 11 characters and gets 9
        // spaces. The separate space keeps a longer spelling apart from its help.
        out << "  " << std::left << std::setw(20) << spelled << ' ' << flag.help << '\n';
    }
    out << '\n' << prefsCommands << '\n' << exitStatus << '\n' << storePlace;
}

std::filesystem::path CommandLine::storeLocation() const {
    // The default path is worked out only without --prefs, so a named store does not depend on the
    // usual place being available.
    return prefs ? *prefs : engine::PlayerPrefs::defaultPath();
}

} // namespace app
