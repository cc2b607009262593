/*
 * Checks where log lines go: to the terminal according to the echo setting, to a file that rotates
 * by size, and to a bounded capture in memory. Log keeps its state for the whole program, so the
 * fixture resets it after each test.
 */
#include "../prefs/ScratchFolder.h"

#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

// A file that cannot be opened gives an empty string, not a failure.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogRouting : public testing::Test {
protected:
    void TearDown() override {
        // Writing stops here, before the fixture's folder member is destroyed, so the log no
        // longer writes into it.
        Log::stopWriting();
        Log::setEcho(Log::Echo::Nothing);
        Log::clear();
    }
    ScratchFolder folder;
};

TEST_F(LogRouting, TheTerminalHearsWhatItsEchoAsksFor) {
    const struct {
        Log::Echo echo;
        bool infoShown;
        bool problemsShown;
    } cases[] = {{Log::Echo::Nothing, false, false}, {Log::Echo::Problems, false, true}, {Log::Echo::Everything, true, true}};
    for (const auto& c : cases) {
        Log::setEcho(c.echo);
        // Captured anew for each case, so shown holds only the three lines logged under that echo
        // setting.
        testing::internal::CaptureStderr();
        Log::info("plain line");
        Log::warning("low fuel");
        Log::error("no engine");
        const std::string shown = testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find("plain line\n") != std::string::npos, c.infoShown) << shown;
        EXPECT_EQ(shown.find("warning: low fuel\n") != std::string::npos, c.problemsShown) << shown;
        EXPECT_EQ(shown.find("error: no engine\n") != std::string::npos, c.problemsShown) << shown;
    }
    EXPECT_TRUE(Log::contains("plain line"));
}

TEST_F(LogRouting, TheFileKeepsEveryLineAndRotatesPastItsSize) {
    const auto file = folder / "logs" / "game.log";
    // The test never creates the logs folder, so writeTo has to make it. The limit of 200 counts
    // bytes, as the file sizes below show.
    ASSERT_TRUE(Log::writeTo(file, 200));
    Log::info("first line");
    Log::warning("second line");
    // Read while the log is still open, so a line must reach the file as soon as it is logged.
    EXPECT_EQ(contents(file), "first line\nwarning: second line\n");
    // These lines take 290 bytes on top of the 32 already written, which forces at least one
    // rotation under the limit of 200.
    for (int i = 0; i < 20; ++i) Log::info("line number " + std::to_string(i));
    auto older = file;
    // Appends to the file name itself and gives game.log.1; the slash operator would name an entry
    // below game.log.
    older += ".1";
    EXPECT_LE(std::filesystem::file_size(file), 200u);
    EXPECT_THAT(contents(file), HasSubstr("line number 19\n"));
    EXPECT_THAT(contents(file), Not(HasSubstr("first line")));
    EXPECT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), 200u);
    // A later run appends to what is there.
    Log::stopWriting();
    ASSERT_TRUE(Log::writeTo(file, 200));
    Log::info("next run");
    EXPECT_THAT(contents(file), HasSubstr("line number 19\nnext run\n"));
    // game.log is a file and cannot serve as a folder, so opening a path beneath it has to fail.
    EXPECT_FALSE(Log::writeTo(folder / "logs" / "game.log" / "under a file", 200));
}

TEST_F(LogRouting, TheCaptureKeepsTheNewestLinesOnly) {
    for (size_t i = 0; i < Log::keptLines * 2; ++i) Log::info("frame " + std::to_string(i));
    EXPECT_LE(Log::lines().size(), Log::keptLines);
    EXPECT_EQ(Log::lines().back(), "frame " + std::to_string(Log::keptLines * 2 - 1));
    // Old lines may be dropped in blocks, but at least the newest half must stay: if keptLines
    // were 1000, frame 1500 of 0 to 1999 is still found.
    EXPECT_TRUE(Log::contains("frame " + std::to_string(Log::keptLines * 2 - Log::keptLines / 2)));
    EXPECT_NE(Log::lines().front(), "frame 0");
}

TEST_F(LogRouting, TheDefaultFileLivesInTheStateFolder) {
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(Log::defaultFile(), "/somewhere/state/flightgame/flightgame.log");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // replaced the value.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", "/home/pilot", 1);
    EXPECT_EQ(Log::defaultFile(), "/home/pilot/.local/state/flightgame/flightgame.log");
    setenv("HOME", home.c_str(), 1);
}

} // namespace
