#include "app/CommandLine.h"

#include "app/ParseNumber.h"
#include "content/LevelDesigns.h"
#include "platform/prefs/PlayerPrefs.h"

#include <functional>
#include <map>

namespace app {

namespace {

// Reads one flag's value into the command line; false when the value is not one.
using ValueReader = std::function<bool(CommandLine&, const std::string&)>;

template <class Field>
ValueReader word(std::optional<Field> CommandLine::*field) {
    return [field](CommandLine& commandLine, const std::string& value) {
        commandLine.*field = Field(value);
        return !value.empty();
    };
}

// Durations and seeds are never negative.
template <class Number>
ValueReader number(std::optional<Number> CommandLine::*field) {
    return [field](CommandLine& commandLine, const std::string& value) {
        commandLine.*field = parseNumber<Number>(value);
        return commandLine.*field && *(commandLine.*field) >= Number{};
    };
}

// A 0-based level index, as level selection hands it to the level scene.
ValueReader levelIndex() {
    return [](CommandLine& commandLine, const std::string& value) {
        commandLine.level = parseNumber<int>(value);
        return commandLine.level && *commandLine.level >= 0 && size_t(*commandLine.level) < levelDesigns().size();
    };
}

const std::map<std::string, bool CommandLine::*, std::less<>>& switches() {
    static const std::map<std::string, bool CommandLine::*, std::less<>> flags{
        {"--headless", &CommandLine::headless},
        {"--bot", &CommandLine::bot},
        {"--demo", &CommandLine::demo},
        {"--verbose", &CommandLine::verbose},
    };
    return flags;
}

const std::map<std::string, ValueReader, std::less<>>& valueFlags() {
    static const std::map<std::string, ValueReader, std::less<>> flags{
        {"--scene", word(&CommandLine::scene)},
        {"--seconds", number(&CommandLine::seconds)},
        {"--seed", number(&CommandLine::seed)},
        {"--prefs", word(&CommandLine::prefs)},
        {"--script", word(&CommandLine::script)},
        {"--screenshot", word(&CommandLine::screenshot)},
        {"--level", levelIndex()},
    };
    return flags;
}

std::nullopt_t rejected(std::ostream& err, const std::string& problem) {
    err << "flightgame: " << problem << '\n' << CommandLine::usage << '\n';
    return std::nullopt;
}

// "--scene --headless" lost its value; it does not name a scene called "--headless".
bool missingValue(const std::vector<std::string>& args, size_t valueIndex) {
    return valueIndex == args.size() || args[valueIndex].starts_with("--");
}

} // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::ostream& err) {
    CommandLine commandLine;
    // The prefs tool takes the store's location and nothing that belongs to a game run.
    bool gameFlags = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "prefs") {
            if (gameFlags) return rejected(err, "prefs takes no game flags, only --prefs");
            commandLine.mode = Mode::Prefs;
            commandLine.prefsArgs.assign(args.begin() + std::ptrdiff_t(i) + 1, args.end());
            return commandLine;
        }
        if (const auto flag = switches().find(arg); flag != switches().end()) {
            commandLine.*(flag->second) = true;
            gameFlags = gameFlags || arg != "--verbose";
            continue;
        }
        const auto flag = valueFlags().find(arg);
        if (flag == valueFlags().end()) return rejected(err, "unknown argument " + arg);
        if (missingValue(args, i + 1)) return rejected(err, arg + " needs a value");
        const std::string& value = args[++i];
        if (!flag->second(commandLine, value)) return rejected(err, "bad value for " + arg + ": " + value);
        gameFlags = gameFlags || arg != "--prefs";
    }
    return commandLine;
}

std::filesystem::path CommandLine::storeLocation() const {
    return prefs ? *prefs : engine::PlayerPrefs::defaultPath();
}

} // namespace app
