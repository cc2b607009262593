#include "platform/prefs/PlayerPrefs.h"

#include "ScratchFolder.h"
#include "StoreFiles.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>


namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;
using engine::PrefsAccess;
using engine::PrefsPlace;
using testing::HasSubstr;

// A store of ours holding PLAYER_CASH 1700, closed again.
void writeOurStore(const fs::path& path) {
    PlayerPrefs::openFile(path);
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    PlayerPrefs::openInMemory();
}

// Our store with `bytes` written over its header at `offset`: a header SQLite cannot
// use is the file's fault, not the place's.
template <std::streamoff offset, char... bytes>
void writeStoreWithHeader(const fs::path& path) {
    writeOurStore(path);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    const char replaced[] = {bytes...};
    file.write(replaced, sizeof replaced);
}

// What opening for writing does with what it finds.
enum class Outcome {
    Created,     // a fresh store in the file's place, nothing moved
    Opened,      // our store with its key
    MovedAside,  // the file kept under an aside name, a fresh store in its place
    Refused,     // PrefsRefused, and the folder exactly as it was
};

struct AtThePath {
    const char* name;
    void (*make)(const fs::path&);
    Outcome ownFolder;
    Outcome named;
    // What reading finds, when it differs from opening a named path for writing.
    std::optional<Outcome> reading = std::nullopt;
};

const AtThePath cases[] = {
    {"nothing", [](const fs::path&) {}, Outcome::Created, Outcome::Created},
    {"an empty file", [](const fs::path& path) { storeFiles::write(path, ""); }, Outcome::Created, Outcome::Created},
    {"our store", writeOurStore, Outcome::Opened, Outcome::Opened},
    {"a store failing its integrity check", storeFiles::writeDamagedStore, Outcome::MovedAside, Outcome::MovedAside},
    {"a SQLite header on garbage",
     [](const fs::path& path) { storeFiles::write(path, std::string("SQLite format 3\0", 16) + std::string(2000, '\x5A')); },
     Outcome::MovedAside, Outcome::MovedAside},
    // The schema format number (big-endian at 44) of a format SQLite does not know.
    {"a store of an unknown schema format", writeStoreWithHeader<44, 0, 0, 0, 9>, Outcome::MovedAside,
     Outcome::MovedAside},
    // A write version (at 18) above 2 lets SQLite only read the file.
    // Readable, so the tool still shows what it holds.
    {"a store only a newer writer may write", writeStoreWithHeader<18, 3>, Outcome::MovedAside, Outcome::MovedAside,
     Outcome::Opened},
    {"another program's database", storeFiles::writeForeignDatabase, Outcome::MovedAside, Outcome::Refused},
    {"a text file", [](const fs::path& path) { storeFiles::write(path, "export PATH=$HOME/bin:$PATH\n"); },
     Outcome::MovedAside, Outcome::Refused},
    {"a FIFO", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }, Outcome::MovedAside, Outcome::Refused},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }, Outcome::MovedAside, Outcome::Refused},
};

class WhatIsAtThePath : public testing::TestWithParam<AtThePath> {
protected:
    void SetUp() override { GetParam().make(path); }

    std::set<std::string> listing() const { return storeFiles::listing(folder.path()); }
    // Regular files compare by their bytes, anything else by its type.
    std::string contents() const { return fs::is_regular_file(path) ? storeFiles::read(path) : "not a regular file"; }

    ScratchFolder folder;
    fs::path path = folder / "prefs.db";
};

void expectOutcome(Outcome outcome, const fs::path& path, const std::set<std::string>& after) {
    const bool moved = PlayerPrefs::keptAs().has_value();
    switch (outcome) {
    case Outcome::Created:
        EXPECT_TRUE(PlayerPrefs::entries().empty());
        EXPECT_FALSE(moved);
        break;
    case Outcome::Opened:
        EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
        EXPECT_FALSE(moved);
        break;
    case Outcome::MovedAside:
        EXPECT_TRUE(PlayerPrefs::entries().empty());
        ASSERT_TRUE(PlayerPrefs::keptAs());
        EXPECT_TRUE(after.contains(PlayerPrefs::keptAs()->filename().string()));
        EXPECT_THAT(Log::lines().back(), HasSubstr("kept it as " + PlayerPrefs::keptAs()->string()));
        break;
    case Outcome::Refused: break;
    }
    if (outcome == Outcome::Refused) return;
    // Whatever was there, a store that keeps writes is there now.
    PlayerPrefs::setInt("level", 3);
    PlayerPrefs::openInMemory();
    PlayerPrefs::openFile(path);
    EXPECT_EQ(PlayerPrefs::getInt("level"), 3);
}

TEST_P(WhatIsAtThePath, DecidesWhatOpeningInTheGamesOwnFolderDoes) {
    PlayerPrefs::openFile(path, {PrefsPlace::OwnFolder});
    expectOutcome(GetParam().ownFolder, path, listing());
}

TEST_P(WhatIsAtThePath, DecidesWhatOpeningANamedPathDoes) {
    const auto before = listing();
    const std::string bytes = contents();
    PlayerPrefs::setInt("PLAYER_CASH", 5);
    try {
        PlayerPrefs::openFile(path, {PrefsPlace::Named});
        EXPECT_NE(GetParam().named, Outcome::Refused) << "opened";
    } catch (const engine::PrefsRefused& refused) {
        EXPECT_EQ(GetParam().named, Outcome::Refused) << refused.what();
        EXPECT_THAT(refused.what(), HasSubstr(path.string()));
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(contents() == bytes) << "the file changed";
        EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 5) << "the current store stays";
        return;
    }
    expectOutcome(GetParam().named, path, listing());
}

// What `prefs get` and `prefs list` do: read what is there and change nothing.
TEST_P(WhatIsAtThePath, ReadingCreatesConvertsAndMovesNothing) {
    const Outcome outcome = GetParam().reading.value_or(GetParam().named);
    for (const PrefsPlace place : {PrefsPlace::OwnFolder, PrefsPlace::Named}) {
        SCOPED_TRACE(place == PrefsPlace::Named ? "named" : "own folder");
        const auto before = listing();
        const std::string bytes = contents();
        try {
            PlayerPrefs::openFile(path, {place, PrefsAccess::ReadOnly});
            EXPECT_TRUE(outcome == Outcome::Created || outcome == Outcome::Opened) << "read a file that is no store";
            EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), outcome == Outcome::Opened ? 1700 : 0);
        } catch (const engine::PrefsRefused&) {
            EXPECT_EQ(place, PrefsPlace::Named);
            EXPECT_EQ(outcome, Outcome::Refused);
        } catch (const engine::PrefsError& error) {
            EXPECT_TRUE(outcome == Outcome::MovedAside || outcome == Outcome::Refused) << error.what();
            EXPECT_THAT(error.what(), HasSubstr("left as it is"));
        }
        PlayerPrefs::openInMemory();
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(contents() == bytes) << "the file changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WhatIsAtThePath, testing::ValuesIn(cases),
                         storeFiles::CaseName{});

} // namespace
