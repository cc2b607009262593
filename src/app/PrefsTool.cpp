#include "app/PrefsTool.h"

#include "app/PrefValue.h"
#include "app/StoredEntry.h"
#include "platform/prefs/PlayerPrefs.h"

#include <functional>
#include <string_view>

namespace {

using engine::PlayerPrefs;

constexpr int done = 0;
constexpr int failed = 1;
constexpr int badUsage = 2;

constexpr std::string_view usage = "usage: flightgame [--prefs PATH] prefs list | get KEY | "
                                   "set KEY int|float|string VALUE | reset";

// A command checked against the command line, to run once the store is open.
using Command = std::function<int()>;

Command rejected(std::ostream& err, std::string_view problem) {
    err << "prefs: " << problem << '\n' << usage << '\n';
    return {};
}

int list(std::ostream& out) {
    for (const auto& entry : PlayerPrefs::entries())
        out << entry.key << ' ' << entry.type << ' ' << entry.value << '\n';
    return done;
}

int get(const std::string& key, std::ostream& out, std::ostream& err) {
    const auto entry = app::storedEntry(key);
    if (!entry) {
        err << "prefs: no key " << key << '\n';
        return failed;
    }
    out << entry->value << '\n';
    return done;
}

int reset() {
    PlayerPrefs::deleteAll();
    return done;
}

Command set(const std::string& key, std::string_view type, const std::string& text, std::ostream& err) {
    try {
        return [key, value = app::PrefValue::parse(type, text)] {
            value.storeAt(key);
            return done;
        };
    } catch (const app::PrefValue::Invalid& invalid) {
        return rejected(err, invalid.what());
    }
}

bool shapeIs(const std::vector<std::string>& args, std::string_view command, std::size_t words) {
    return args.size() == words && args.front() == command;
}

Command parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (shapeIs(args, "list", 1)) return [&out] { return list(out); };
    if (shapeIs(args, "get", 2)) return [key = args[1], &out, &err] { return get(key, out, err); };
    if (shapeIs(args, "set", 4)) return set(args[1], args[2], args[3], err);
    if (shapeIs(args, "reset", 1)) return reset;
    return rejected(err, args.empty() ? "no command" : "bad command: " + args.front());
}

} // namespace

// The command line is checked before the store is opened, so a typo creates no file.
int runPrefsTool(const std::vector<std::string>& args, const std::filesystem::path& store, std::ostream& out,
                 std::ostream& err) {
    const Command command = parse(args, out, err);
    if (!command) return badUsage;
    try {
        PlayerPrefs::openFile(store);
    } catch (const engine::PrefsError& error) {
        err << "prefs: " << error.what() << '\n';
        return failed;
    }
    return command();
}
