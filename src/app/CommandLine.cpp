#include "app/CommandLine.h"

#include "app/AdsOption.h"
#include "app/ParseNumber.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Engine.h"
#include "content/LevelDesigns.h"
#include "platform/prefs/PlayerPrefs.h"

#include <functional>
#include <stdexcept>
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

ValueReader adsSettings() {
    return [](CommandLine& commandLine, const std::string& value) {
        auto parsed = AdsOption::parse(value);
        if (auto* problem = std::get_if<std::string>(&parsed)) throw std::invalid_argument(*problem);
        commandLine.ads = std::get<engine::AdsSettings>(std::move(parsed));
        return true;
    };
}

ValueReader calendarDay() {
    return [](CommandLine& commandLine, const std::string& value) {
        commandLine.date = engine::DateTime::parseDate(value);
        return commandLine.date.has_value();
    };
}

const std::map<std::string, bool CommandLine::*, std::less<>>& switches() {
    static const std::map<std::string, bool CommandLine::*, std::less<>> flags{
        {"--headless", &CommandLine::headless},
        {"--bot", &CommandLine::bot},
        {"--demo", &CommandLine::demo},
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
        {"--ads", adsSettings()},
        {"--date", calendarDay()},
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
            gameFlags = true;
            continue;
        }
        const auto flag = valueFlags().find(arg);
        if (flag == valueFlags().end()) return rejected(err, "unknown argument " + arg);
        if (missingValue(args, i + 1)) return rejected(err, arg + " needs a value");
        const std::string& value = args[++i];
        try {
            if (!flag->second(commandLine, value)) return rejected(err, "bad value for " + arg + ": " + value);
        } catch (const std::invalid_argument& problem) {
            return rejected(err, "bad value for " + arg + ": " + problem.what());
        }
        gameFlags = gameFlags || arg != "--prefs";
    }
    return commandLine;
}

void CommandLine::applyToEngine() const {
    engine::Engine::current().system<engine::AdSdk>().configure(ads);
    if (date) engine::DateTime::setToday(*date);
}

std::filesystem::path CommandLine::storeLocation() const {
    return prefs ? *prefs : engine::PlayerPrefs::defaultPath();
}

} // namespace app
