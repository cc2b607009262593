/*
 * Runs the built game program as real processes on store files in a test folder, then checks exit
 * status, printed text and what the store still holds. Most tests go through run(), which takes
 * one program to its end before the next starts. Two tests need programs that overlap:
 * StartedProgram forks a child that waits on a StartGate, and closing the gate's write end lets it
 * execute. The tests reassign `store`, and tool() and runScript() read it at each call, so it has
 * to be set before a command line is built.
 */
#include "ProgramRunner.h"

#include "../platform/core/ScopedEnvironment.h"
#include "../platform/prefs/StoreFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Holds back the programs started behind it until open(), then lets all of them go at once.
class StartGate {
public:
    StartGate() {
        // Close-on-exec keeps both ends out of the program a child turns into. An inherited write
        // end there would count as a writer and hold the gate shut for the others.
        if (pipe2(ends_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    ~StartGate() {
        // The tests open the gate themselves before this runs, so the closing goes through open(),
        // which skips an end already closed. Closing the number twice could hit a descriptor that
        // has since been reused.
        open();
        close(ends_[0]);
    }
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

    // Nothing is ever written to the pipe. The waiting children read end of file once the last
    // write end is gone, which reaches all of them together, however many there are.
    void open() {
        if (ends_[1] >= 0) close(ends_[1]);
        ends_[1] = -1;
    }
    // In a started child: waits until the gate opens.
    void waitInChild() const {
        // fork() gave the child its own copy of the write end. While that stays open the child is
        // itself a writer, and its read below would never see end of file.
        close(ends_[1]);
        char nothing;
        while (read(ends_[0], &nothing, 1) > 0) {
        }
    }

private:
    int ends_[2];
};

// The program started with `args` behind a gate, its output on a pipe.
class StartedProgram {
public:
    // Forks at once, but the child executes the program only after the gate opens, so several can
    // be constructed in turn and still start together.
    StartedProgram(const std::vector<std::string>& args, const StartGate& gate) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // The copy made by dup2 does not carry close-on-exec, so standard output survives
            // execv while both original pipe ends vanish.
            dup2(output[1], STDOUT_FILENO);
            gate.waitInChild();
            std::vector<char*> argv{const_cast<char*>(FLIGHTGAME_BINARY)};
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            // execv finds the end of the arguments by this null pointer. The other pointers lead
            // into `args`, which must stay unchanged until the call.
            argv.push_back(nullptr);
            execv(FLIGHTGAME_BINARY, argv.data());
            // Reached only when execv failed. _exit skips the exit handlers and the stdio buffers
            // copied from the test process, and wait() then reports 127.
            _exit(127);
        }
        // With a write end left open here, nextLine() would wait forever instead of seeing the
        // output end.
        close(output[1]);
        output_ = fdopen(output[0], "r");
    }
    ~StartedProgram() {
        if (output_) fclose(output_);
        // A failed ASSERT can leave a test with the child still running or stopped, and SIGKILL
        // ends both. After wait() the number may belong to another process, and -1 from a failed
        // fork would make kill() address every process it may reach.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The next line it printed, or nullopt once it closed its output.
    std::optional<std::string> nextLine() {
        // Keeps the newline, so lines can be joined as they come. A line above 4095 characters
        // arrives in several pieces.
        char line[4096];
        if (!fgets(line, sizeof line, output_)) return std::nullopt;
        return std::string(line);
    }
    void signal(int number) const { kill(pid_, number); }
    // Its exit status once it ended.
    int wait() {
        // Blocks until the child ends, so long output has to be read first: a child writing to a
        // full pipe never exits. Death by a signal gives -1, which no exit status can be, as those
        // run from 0 to 255.
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool waited_ = false;
};

class StoreProgram : public testing::Test, protected ProgramRunner {
protected:
    ProgramRun runScript(const std::string& script) {
        storeFiles::write(folder / "run.script", script);
        return run({"--headless", "--prefs", store, "--script", (folder / "run.script").string()});
    }
    std::vector<std::string> tool(std::vector<std::string> words) const {
        // The options go before the command word: {"reset"} becomes --prefs, the store's path,
        // prefs, reset.
        words.insert(words.begin(), {"--prefs", store, "prefs"});
        return words;
    }
};

// A store whose database refuses every write with a reason of its own.
void refuseWrites(sqlite3* db) {
    // Triggers are saved in the database file, so they still refuse writes from programs started
    // after this connection closes. RAISE(ABORT) undoes the statement and hands its text to the
    // writer as the error, which the tests look for.
    sqlite3_exec(db,
                 "CREATE TRIGGER noInsert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'writes are refused'); END;"
                 "CREATE TRIGGER noDelete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'writes are refused'); END;",
                 nullptr, nullptr, nullptr);
}

// Another program holding the write lock, and a store whose database refuses writes:
// the player's command fails with the reason, and the store keeps what it held.
TEST_F(StoreProgram, AWriteTheStoreDoesNotTakeExitsWith1AndChangesNothing) {
    // The prefs table has to exist before a trigger can be put on it, and 1200 is the value that
    // must survive both cases.
    run(tool({"set", "PLAYER_CASH", "int", "1200"}));
    const struct {
        const char* name;
        const char* reason;
        void (*hold)(sqlite3*);
        void (*release)(sqlite3*);
    } cases[] = {
        {"locked", "database is locked", [](sqlite3* db) { sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); },
         [](sqlite3* db) { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }},
        {"refused", "writes are refused", refuseWrites,
         [](sqlite3* db) { sqlite3_exec(db, "DROP TRIGGER noInsert; DROP TRIGGER noDelete", nullptr, nullptr, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqlite3* other = nullptr;
        sqlite3_open(store.c_str(), &other);
        // BEGIN IMMEDIATE takes the write lock without writing anything. The lock belongs to this
        // connection, so `other` stays open while the programs run.
        c.hold(other);
        for (const auto& args : {tool({"set", "PLAYER_CASH", "int", "1700"}), tool({"reset"})}) {
            const auto result = run(args);
            EXPECT_EQ(result.status, 1);
            EXPECT_THAT(result.err, HasSubstr(c.reason));
        }
        const auto script = runScript("set pref PLAYER_CASH int 1700\n");
        EXPECT_EQ(script.status, 1);
        EXPECT_THAT(script.err, HasSubstr("line 1: set pref PLAYER_CASH int 1700: it was not stored: " +
                                          std::string(c.reason)));
        // The lock would end with the connection, but the triggers would stay in the file unless
        // dropped.
        c.release(other);
        sqlite3_close(other);
        EXPECT_EQ(storedValue("PLAYER_CASH"), "1200");
    }
}

TEST_F(StoreProgram, TheBotsWinDoesNotCountWhenTheStoreDidNotTakeIt) {
    run(tool({"set", "PLAYER_CASH", "int", "1200"}));
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    // Comes after the cash is stored, since the triggers would refuse that write too.
    refuseWrites(db);
    sqlite3_close(db);

    const auto result = run({"--headless", "--bot", "--level", "0", "--prefs", store});

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("level 0 won"));
    EXPECT_THAT(result.out, HasSubstr("level 0: the store file did not take the progress: writes are refused"));
    EXPECT_EQ(storedValue("PLAYER_CASH"), "1200");
}

TEST_F(StoreProgram, ANamedFileThatIsNotAStoreIsRefusedWith2AndLeftAsItIs) {
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"profile", [](const fs::path& path) { storeFiles::write(path, "export EDITOR=vi\n"); }},
        {"flights.db", storeFiles::writeForeignDatabase},
    };
    // Apart from the runner's output files.
    const fs::path stores = folder / "stores";
    fs::create_directory(stores);
    for (const auto& c : cases) {
        store = (stores / c.name).string();
        c.make(store);
        const std::string bytes = storeFiles::read(store);
        const auto before = storeFiles::listing(stores);
        // Reading commands must refuse as well as writing ones. The list is built inside the loop
        // because tool() copies the current path into its words.
        const std::vector<std::string> runs[] = {
            tool({"list"}), tool({"get", "PLAYER_CASH"}), tool({"set", "PLAYER_CASH", "int", "5"}), tool({"reset"}),
            {"--headless", "--prefs", store, "--seconds", "0"},
            {"--headless", "--prefs", store, "--bot", "--level", "0"},
        };
        for (const auto& args : runs) {
            SCOPED_TRACE(testing::PrintToString(args));
            const auto result = run(args);
            EXPECT_EQ(result.status, 2);
            EXPECT_THAT(result.err, HasSubstr("Refused the stored settings file " + store));
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
        // The listing below also catches a file left beside the store.
        EXPECT_TRUE(storeFiles::read(store) == bytes) << c.name << " changed";
        EXPECT_EQ(storeFiles::listing(stores), before);
    }
}

TEST_F(StoreProgram, AnUnusableStoreExitsWithTheSameCodeFromTheToolAndTheGame) {
    // A plain file in the place of the parent folder stops even a privileged user from creating
    // the store, which permission bits would not.
    storeFiles::write(folder / "blocker", "a file where a folder should be");
    store = (folder / "blocker" / "prefs.db").string();
    for (const auto& args : {tool({"set", "PLAYER_CASH", "int", "5"}), tool({"reset"}),
                             std::vector<std::string>{"--headless", "--prefs", store, "--seconds", "0"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto result = run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr((folder / "blocker").string()));
    }
}

TEST_F(StoreProgram, KeysTheStoreCannotHoldExitWith2AndTouchNoFile) {
    for (const auto& result : {run(tool({"set", "", "int", "1"})), run(tool({"get", "key\nforged int 1"})),
                               runScript("set pref \"\" int 1\n"), runScript("expect pref \"\x01\" 1\n")}) {
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("the key"));
    }
    // All four runs are over before the loop above begins, so this covers each of them: the key is
    // refused before a store is created.
    EXPECT_FALSE(fs::exists(store));
}

TEST_F(StoreProgram, ARelativeXdgDataHomeIsIgnored) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", "relative-data");
    // Without --prefs the program picks the place itself. HOME leads into the test folder, so the
    // fallback lands there and not in the user's own files.
    const ScopedEnvironment home("HOME", (folder / "home").string());
    EXPECT_EQ(run({"prefs", "set", "PLAYER_CASH", "int", "5"}).status, 0);
    EXPECT_TRUE(fs::exists(folder / "home" / ".local" / "share" / "flightgame" / "prefs.db"));
    EXPECT_FALSE(fs::exists("relative-data"));
}

// The lock around judging and moving: whichever process comes first moves the damaged
// file aside once, the others find its fresh store, and no acknowledged write is lost.
TEST_F(StoreProgram, GamesOpeningOneDamagedStoreTogetherKeepEveryWriteAndMoveItAsideOnce) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", (folder / "data").string());
    const fs::path own = folder / "data" / "flightgame" / "prefs.db";
    fs::create_directories(own.parent_path());
    // Large enough that judging it takes a while, which an unlocked move would race with.
    storeFiles::writeDamagedStoreOf(own, 40000);
    const std::string damaged = storeFiles::read(own);

    constexpr int writers = 6;
    StartGate gate;
    std::vector<std::unique_ptr<StartedProgram>> programs;
    for (int i = 0; i < writers; ++i)
        programs.push_back(std::make_unique<StartedProgram>(
            std::vector<std::string>{"prefs", "set", "write" + std::to_string(i), "int", std::to_string(i)}, gate));
    gate.open();
    for (auto& program : programs) EXPECT_EQ(program->wait(), 0);

    const auto aside = storeFiles::asideFiles(own.parent_path());
    // Two files here would mean a second process had moved away the fresh store, with writes
    // already acknowledged by exit status 0.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(storeFiles::read(aside.front()) == damaged) << "the aside file holds the damaged store";
    store = own.string();
    for (int i = 0; i < writers; ++i) EXPECT_EQ(storedValue("write" + std::to_string(i)), std::to_string(i));
}

// The bot is stopped in mid-flight, the tool writes the cash, and the level's end pays
// on top of what the tool wrote instead of writing back the game's old copy.
TEST_F(StoreProgram, AToolWriteDuringABotRunSurvivesTheLevelsEnd) {
    StartGate gate;
    StartedProgram bot({"--headless", "--bot", "--level", "0", "--prefs", store}, gate);
    gate.open();
    std::string narration;
    while (const auto line = bot.nextLine()) {
        narration += *line;
        if (line->find("airborne") != std::string::npos) break;
    }
    ASSERT_THAT(narration, HasSubstr("airborne"));
    bot.signal(SIGSTOP);
    // A missing levelTwo shows that the win is not stored yet. Otherwise 5000 would replace the
    // pay instead of coming before it.
    EXPECT_EQ(run(tool({"get", "levelTwo"})).status, 1) << "the level ended before the tool wrote";
    const auto written = run(tool({"set", "PLAYER_CASH", "int", "5000"}));
    bot.signal(SIGCONT);
    EXPECT_EQ(written.status, 0) << written.err;
    while (const auto line = bot.nextLine()) narration += *line;
    EXPECT_EQ(bot.wait(), 0) << narration;

    const auto paid = narration.find("cash +");
    ASSERT_NE(paid, std::string::npos) << narration;
    // "cash +" has six characters, so the number starts at paid + 6, and stoi stops at the first
    // character that is no digit. A pay of 350 would have to leave 5350 in the store.
    const int levelCash = std::stoi(narration.substr(paid + 6));
    EXPECT_GT(levelCash, 0);
    EXPECT_EQ(storedValue("PLAYER_CASH"), std::to_string(5000 + levelCash));
}

} // namespace
