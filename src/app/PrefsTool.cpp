#include "app/PrefsTool.h"

#include "app/PrefValue.h"
#include "app/StoreProblem.h"
#include "app/StoredEntry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsKey.h"

#include <functional>
#include <string_view>

namespace {

using engine::PlayerPrefs;
using engine::PrefsAccess;

constexpr int done = 0;
constexpr int failed = 1;
constexpr int badUsage = 2;

constexpr std::string_view usage = "usage: flightgame [--prefs PATH] prefs list | get KEY | "
                                   "set KEY int|float|string VALUE | reset";

// A command checked against the command line, to run once the store is open.
struct Command {
    PrefsAccess access = PrefsAccess::ReadOnly;
    std::function<int()> run;
};

Command rejected(std::ostream& err, std::string_view problem) {
    err << "prefs: " << problem << '\n' << usage << '\n';
    return {};
}

// A write the file did not take was only made in memory; it is gone when the tool ends.
int stored(std::string_view what, const std::filesystem::path& store, std::ostream& err) {
    const auto reason = PlayerPrefs::unsavedReason();
    if (!reason) return done;
    err << "prefs: " << what << " was not stored in " << store.string() << ": " << *reason << '\n';
    return failed;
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

Command reset(const std::filesystem::path& store, std::ostream& err) {
    return {PrefsAccess::Write, [store, &err] {
                PlayerPrefs::deleteAll();
                return stored("the reset", store, err);
            }};
}

Command set(const std::string& key, std::string_view type, const std::string& text,
            const std::filesystem::path& store, std::ostream& err) {
    try {
        return {PrefsAccess::Write, [key, value = app::PrefValue::parse(type, text), store, &err] {
                    value.storeAt(key);
                    return stored(key, store, err);
                }};
    } catch (const app::PrefValue::Invalid& invalid) {
        return rejected(err, invalid.what());
    }
}

bool shapeIs(const std::vector<std::string>& args, std::string_view command, std::size_t words) {
    return args.size() == words && args.front() == command;
}

Command parseCommand(const std::vector<std::string>& args, const std::filesystem::path& store, std::ostream& out,
                     std::ostream& err) {
    if (shapeIs(args, "list", 1)) return {PrefsAccess::ReadOnly, [&out] { return list(out); }};
    if (shapeIs(args, "get", 2))
        return {PrefsAccess::ReadOnly, [key = args[1], &out, &err] { return get(key, out, err); }};
    if (shapeIs(args, "set", 4)) return set(args[1], args[2], args[3], store, err);
    if (shapeIs(args, "reset", 1)) return reset(store, err);
    return rejected(err, args.empty() ? "no command" : "bad command: " + args.front());
}

// A key that could not be stored (or would forge lines in the listing) is a typo, not a lookup.
Command parse(const std::vector<std::string>& args, const std::filesystem::path& store, std::ostream& out,
              std::ostream& err) {
    if (args.size() >= 2 && (args.front() == "get" || args.front() == "set"))
        if (const auto problem = engine::keyProblem(args[1])) return rejected(err, *problem);
    return parseCommand(args, store, out, err);
}

} // namespace

// The command line is checked before the store is opened, so a typo creates no file;
// list and get create, convert and move nothing.
int runPrefsTool(const std::vector<std::string>& args, const std::filesystem::path& store, engine::PrefsPlace place,
                 std::ostream& out, std::ostream& err) {
    const Command command = parse(args, store, out, err);
    if (!command.run) return badUsage;
    try {
        PlayerPrefs::openFile(store, {place, command.access});
    } catch (const engine::PrefsError& error) {
        err << "prefs: " << error.what() << '\n';
        return app::storeProblemStatus(error);
    }
    return command.run();
}
