/*
 * Checks how the shared data folders are read from the environment and in which order a file is
 * looked up in them. Both tests set the XDG variables through scoped objects, so a lookup must run
 * while its object is still alive.
 */
#include "platform/core/DataDirectories.h"

#include "../prefs/ScratchFolder.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::DataDirectories;
namespace fs = std::filesystem;

TEST(DataDirectories, SharedFoldersFollowXdgDataDirsElseTheSystemDefaults) {
    const struct {
        // An absent value stands for an unset variable, which gives the same defaults as an empty
        // one. Empty and relative entries are dropped, yet a list holding only a relative entry
        // yields no folders rather than the defaults.
        std::optional<std::string> dataDirs;
        std::vector<fs::path> expected;
    } cases[] = {
        {"/opt/games/share:/usr/share", {"/opt/games/share", "/usr/share"}},
        {"/a::relative:/b:", {"/a", "/b"}},
        {"", {"/usr/local/share", "/usr/share"}},
        {"relative", {}},
        {std::nullopt, {"/usr/local/share", "/usr/share"}},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment dataDirs("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(DataDirectories::shared(), c.expected) << c.dataDirs.value_or("(unset)");
    }
}

TEST(DataDirectories, FindsAFileInTheFirstFolderThatHasIt) {
    ScratchFolder folder;
    const fs::path font = "fonts/truetype/test/Face.ttf";
    for (const char* place : {"own", "second", "third"}) {
        fs::create_directories((folder / place / font).parent_path());
        std::ofstream(folder / place / font) << "face";
    }
    fs::create_directories(folder / "first" / font);  // a folder of that name is not the file
    const ScopedEnvironment dataDirs("XDG_DATA_DIRS",
                                     (folder / "first").string() + ":" + (folder / "second").string() + ":" +
                                         (folder / "third").string());
    {
        // The user's own folder is asked before the shared ones, so it wins although second and
        // third hold the file too.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", (folder / "own").string());
        EXPECT_EQ(DataDirectories::find(font), folder / "own" / font);
    }
    // This folder is never created, so the search moves on, passes first, where the name is a
    // directory, and ends in second.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", (folder / "empty").string());
    EXPECT_EQ(DataDirectories::find(font), folder / "second" / font);
    EXPECT_EQ(DataDirectories::find("fonts/missing.ttf"), std::nullopt);
}
