#pragma once

#include "../platform/prefs/ScratchFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// The built program, run as a player's shell would, with a scratch folder, a store and a
// state folder (where its log file goes) of its own.
class ProgramRunner {
public:
    ProgramRun run(const std::vector<std::string>& args) const {
        std::string command = "XDG_STATE_HOME=" + quoted(stateFolder().string()) + ' ' + quoted(FLIGHTGAME_BINARY);
        for (const auto& arg : args) command += ' ' + quoted(arg);
        command += " >" + quoted((folder / "out").string()) + " 2>" + quoted((folder / "err").string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(folder / "out"), contents(folder / "err")};
    }

    // What `flightgame prefs get KEY` prints for the store, without its newline.
    std::string storedValue(const std::string& key) const {
        std::string value = run({"--prefs", store, "prefs", "get", key}).out;
        if (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    std::filesystem::path stateFolder() const { return folder / "state"; }

    ScratchFolder folder;
    std::string store = (folder / "prefs.db").string();

private:
    static std::string quoted(const std::string& word) {
        std::string text = "'";
        for (char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return text + "'";
    }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
