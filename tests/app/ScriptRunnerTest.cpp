/*
 * Runs parsed scripts against a live engine inside the test process and checks their effect on
 * controls, input, clock and stored preferences. The fixture builds a small menu, and its run
 * method parses the text, executes it with ScriptRunner and returns the failure message, or an
 * empty string when all went well. The engine and its state outlast each call to run, so a later
 * script in the same test finds what the earlier ones left. Failing scripts end with an
 * expectation that could not hold either, which shows that execution stops at the first failure.
 */
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

#include "actors/DamageManager.h"

#include "../platform/prefs/FaultyDisk.h"
#include "../platform/prefs/ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::GameObject;
using testing::HasSubstr;

// The fixed step handed to the runner; the frame counts expected below, such as 60 for one second,
// follow from it.
constexpr float frameSeconds = 1.f / 60.f;

// A menu canvas with a Play button (a Label child) and an Exit button covered by a Blocker.
class ScriptRun : public testing::Test {
protected:
    ScriptRun() {
        engine.openEmptyScene("startMenu");
        GameObject& canvas = GameObject::create("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        play = &button(canvas, "Play", {0.f, 100.f});
        play->onClick.addListener([this] { ++playClicks; });
        GameObject& label = GameObject::create("Label", &play->transform());
        label.addComponent<engine::RectTransform>().stretch();
        label.addComponent<engine::Text>().text = "Play";
        engine::Button& exit = button(canvas, "Exit", {0.f, -100.f});
        exit.onClick.addListener([this] { ++exitClicks; });
        GameObject& blocker = GameObject::create("Blocker", &canvas.transform());
        // Shares Exit's anchor and position but measures 400 by 200 against 200 by 80. With
        // centred rectangles Exit spans -140 to -60 vertically and the blocker -200 to 0, while
        // Play, at 60 to 140, stays clear of it.
        blocker.addComponent<engine::RectTransform>().setRect({0.5f, 0.5f}, {0.f, -100.f}, {400.f, 200.f});
        blocker.addComponent<engine::Image>();
        // Starts inactive, so Exit is covered only in a test that switches the blocker on.
        blocker.setActive(false);
        engine.runFrames(1, frameSeconds);
    }

    static engine::Button& button(GameObject& canvas, std::string name, engine::Vector2 position) {
        GameObject& object = GameObject::create(std::move(name), &canvas.transform());
        object.addComponent<engine::RectTransform>().setRect({0.5f, 0.5f}, position, {200.f, 80.f});
        object.addComponent<engine::Image>();
        // The object owns the button; the reference, and the play pointer taken from it, hold only
        // while that object exists.
        return object.addComponent<engine::Button>();
    }

    // The failure message, or "" when every expectation held.
    std::string run(const std::string& text) {
        std::istringstream in(text);
        auto parsed = app::ScriptParser::parse(in);
        // A script that does not parse is a mistake in the test, so it is recorded as a failure at
        // once. The returned word also keeps a comparison with an empty string from passing.
        if (const auto* problem = std::get_if<app::ScriptParser::Problem>(&parsed)) {
            ADD_FAILURE() << "line " << problem->line << ": " << problem->problem;
            return "malformed";
        }
        // A new runner is made for each call, so whatever carries over between scripts does so
        // through the engine and not through the runner.
        const auto failure = app::ScriptRunner({engine, frameSeconds}).run(std::get<app::Script>(parsed));
        return failure ? failure->message() : "";
    }

    engine::Engine engine;
    engine::Button* play = nullptr;
    int playClicks = 0;
    int exitClicks = 0;
};

TEST_F(ScriptRun, PressClicksAReachableControlOnce) {
    EXPECT_EQ(run("press Canvas/Play\n"), "");
    EXPECT_EQ(playClicks, 1);
    // Two presses queue two whole clicks.
    EXPECT_EQ(run("press Canvas/Play\npress Canvas/Play/Label\n"), "");
    // One click from before plus two new ones. The second press names the Label child, whose click
    // has to arrive at the Play button above it.
    EXPECT_EQ(playClicks, 3);
}

TEST_F(ScriptRun, PressOnAControlThePointerCannotReachDoesNothing) {
    GameObject& canvas = *GameObject::find("Canvas");
    GameObject& blocker = canvas.transform().find("Blocker")->gameObject();
    blocker.setActive(true);
    // A press that cannot land is not a failure, just as a player's tap on a covered button is
    // not, so only the counter shows that nothing was clicked.
    EXPECT_EQ(run("press Canvas/Exit\n"), "");
    EXPECT_EQ(exitClicks, 0);

    play->interactable = false;
    EXPECT_EQ(run("press Canvas/Play\n"), "");
    // Restored so that the next press is stopped by the inactive object alone. Its path still
    // resolves while it is inactive, which is why the script reports nothing.
    play->interactable = true;
    play->gameObject().setActive(false);
    EXPECT_EQ(run("press Canvas/Play\n"), "");
    EXPECT_EQ(playClicks, 0);
    // A path that names nothing is a mistake in the script, not a hidden control.
    EXPECT_EQ(run("frames 1\npress Canvas/Ply\n"), "line 2: press Canvas/Ply: no object at Canvas/Ply");
}

TEST_F(ScriptRun, ExpectationsReportWhatWasSeen) {
    engine::PlayerPrefs::setInt("PLAYER_CASH", 1700);
    engine::PlayerPrefs::setFloat("Jetspeed", 0.5f);
    engine::PlayerPrefs::setString("playerName", "Ace Pilot");
    // An inactive child of an object outside the active scene: the path lookup has to cover both
    // the persistent scene and inactive objects to find it.
    GameObject& persistent = GameObject::create("AdManager");
    GameObject::create("RateUs", &persistent.transform()).setActive(false);
    engine::dontDestroyOnLoad(persistent);
    // Has to remain the only line logged, since a message expected below says "the last of 1".
    engine::Log::info("Level 1 started");

    // The stored 0.5 satisfies 0.50, so floats are compared as numbers and not as text. The log
    // expectation needs only a part of a line: "Level 1" is found in "Level 1 started".
    EXPECT_EQ(run("expect pref PLAYER_CASH 1700\n"
                  "expect pref Jetspeed 0.50\n"
                  "expect pref playerName Ace Pilot\n"
                  "expect scene startMenu\n"
                  "expect active Canvas/Play/Label\n"
                  "expect inactive Canvas/Blocker\n"
                  "expect inactive AdManager/RateUs\n"
                  "expect text Canvas/Play/Label Play\n"
                  "expect log Level 1\n"),
              "");

    // An integer is stricter than a float: 1700.0 does not match a stored 1700. The seen column
    // holds only the end of the message; the line number and the command's text are put in front
    // of it below.
    const struct {
        const char* line;
        const char* seen;
    } cases[] = {
        {"expect pref PLAYER_CASH 1701", "PLAYER_CASH is int 1700"},
        {"expect pref PLAYER_CASH 1700.0", "PLAYER_CASH is int 1700"},
        {"expect pref Jetspeed 0.25", "Jetspeed is float 0.5"},
        {"expect pref playerName Ace", "playerName is string Ace Pilot"},
        {"expect pref levelTwo 1", "levelTwo is not stored"},
        {"expect scene Garage", "the active scene is startMenu"},
        {"expect active Canvas/Blocker", "it is inactive"},
        {"expect active AdManager/RateUs", "it is inactive"},
        {"expect inactive Canvas/Play", "it is active"},
        {"expect active Canvas/Nothing", "no object at Canvas/Nothing"},
        {"expect text Canvas/Play/Label Start", "its text is \"Play\""},
        {"expect text Canvas/Play Play", "it has no Text"},
        {"expect log Level 2", "no log line contains it; the last of 1 is: Level 1 started"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(std::string("frames 1\n") + c.line + "\nexpect scene never-checked\n"),
                  std::string("line 2: ") + c.line + ": " + c.seen);
    }
}

TEST_F(ScriptRun, InputCommandsReachTheNextFrame) {
    auto& input = engine.system<engine::InputSystem>();
    // The frame at the end lets the input system take in what the commands queued. Keys and
    // buttons stay held after the script ends, so the second script can release them.
    EXPECT_EQ(run("key down Space\nbutton down Gear\naxis Roll -0.5\nframes 1\n"), "");
    EXPECT_TRUE(input.key(engine::KeyCode::Space));
    EXPECT_TRUE(input.button("Gear"));
    EXPECT_FLOAT_EQ(input.axis("Roll"), -0.5f);
    EXPECT_EQ(run("key up Space\nbutton up Gear\nframes 1\n"), "");
    EXPECT_FALSE(input.key(engine::KeyCode::Space));
    EXPECT_FALSE(input.button("Gear"));
}

TEST_F(ScriptRun, SetPrefWritesTheStore) {
    // The string value is the rest of the line as written: the two spaces in it must survive, so
    // it cannot be split into words and joined again.
    EXPECT_EQ(run("set pref PLAYER_CASH int -5\nset pref Jetspeed float 2.5\nset pref playerName string Ace  Pilot\n"),
              "");
    EXPECT_EQ(engine::PlayerPrefs::getInt("PLAYER_CASH"), -5);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::getFloat("Jetspeed"), 2.5f);
    EXPECT_EQ(engine::PlayerPrefs::getString("playerName"), "Ace  Pilot");
}

// What the next launch would not find does not count as stored.
TEST_F(ScriptRun, AWriteTheFileDoesNotTakeFailsSetPrefAndExpectPref) {
    const ScratchFolder folder;
    FaultyDisk disk;
    // Opened while the disk still works, so the fault set next strikes the write and not the
    // opening.
    engine::PlayerPrefs::openFile(folder / "prefs.db");
    disk.fail(fullDisk);
    EXPECT_EQ(run("set pref PLAYER_CASH int 1700\n"),
              "line 1: set pref PLAYER_CASH int 1700: it was not stored: database or disk is full");
    // The value is readable in memory, yet the expectation fails, because the file never took it.
    EXPECT_EQ(run("expect pref PLAYER_CASH 1700\n"),
              "line 1: expect pref PLAYER_CASH 1700: PLAYER_CASH is 1700 in memory only: database or disk is full");
    disk.heal();
    // PLAYER_CASH is not set again here. The expectation holds because the next write that
    // succeeds also brings the earlier value to the file.
    EXPECT_EQ(run("set pref level int 1\nexpect pref PLAYER_CASH 1700\n"), "");
}

TEST_F(ScriptRun, WaitCountsGameSecondsAndEndsWhileTheGameIsPaused) {
    const double start = engine::Time::timeAsDouble();
    EXPECT_EQ(run("wait 2\n"), "");
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 2.0, 1e-3);

    engine::Time::setTimeScale(0.5f);
    const int64_t framesBefore = engine::Time::frameCount();
    EXPECT_EQ(run("wait 1\n"), "");
    // At half speed one game second takes two real ones, so 2 * 60 = 120 frames. The tolerance of
    // one frame allows for rounding in the summed steps.
    EXPECT_NEAR(double(engine::Time::frameCount() - framesBefore), 120.0, 1.0);

    // A held clock would never reach the end; the frames count their real time.
    engine::Time::setTimeScale(0.f);
    const int64_t pausedFrom = engine::Time::frameCount();
    EXPECT_EQ(run("wait 1\n"), "");
    // With the clock stopped each frame still counts for its 1/60 second, so the wait ends after
    // 60 frames.
    EXPECT_NEAR(double(engine::Time::frameCount() - pausedFrom), 60.0, 1.0);
}

// A parked aircraft, switched off as the level leaves the ones not flown.
TEST_F(ScriptRun, ExpectPropertyReadsTheFirstComponentThatHasIt) {
    // The properties are spread over three components, so each lookup has to go through them until
    // one knows the name. Being inactive must not hide the aircraft from the path lookup.
    GameObject& aircraft = GameObject::create("Falcon");
    aircraft.setActive(false);
    auto& body = aircraft.addComponent<engine::MeshRenderer>();
    body.material = std::make_shared<engine::Material>();
    body.material->mainTexture = std::make_shared<engine::Texture>(4, 4, "FalconDesert");
    auto& controller = aircraft.addComponent<engine::AeroplaneController>();
    controller.maxEnginePower = 34.6f;
    controller.autoTurnPitch = 0.55f;
    aircraft.addComponent<DamageManager>().HP = 360;
    // This renderer gets no material, so its texture name reads as empty rather than as an unknown
    // property.
    GameObject::create("Canopy", &aircraft.transform()).addComponent<engine::MeshRenderer>();

    // 34.60 matches 34.6 as a number, although neither float is exact. The last line gives no
    // value and so expects the empty name.
    EXPECT_EQ(run("expect property Falcon texture FalconDesert\n"
                  "expect property Falcon maxEnginePower 34.60\n"
                  "expect property Falcon autoTurnPitch 0.55\n"
                  "expect property Falcon HP 360\n"
                  "expect property Falcon/Canopy texture\n"),
              "");

    // HP is an integer, so 360.0 does not match it, and names are case-sensitive, so hp is
    // unknown. The Canopy message ends after "is " because the name it reports is empty.
    const struct {
        const char* line;
        const char* seen;
    } cases[] = {
        {"expect property Falcon texture FalconSteel", "its texture is FalconDesert"},
        {"expect property Falcon maxEnginePower 34", "its maxEnginePower is 34.6"},
        {"expect property Falcon autoTurnPitch 0.5", "its autoTurnPitch is 0.55"},
        {"expect property Falcon HP 360.0", "its HP is 360"},
        {"expect property Falcon/Canopy texture FalconDesert", "its texture is "},
        {"expect property Falcon hp 360", "no component has a property hp"},
        {"expect property Canvas/Play texture Play", "no component has a property texture"},
        {"expect property Sparrow HP 360", "no object at Sparrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(std::string("frames 1\n") + c.line + "\nexpect scene never-checked\n"),
                  std::string("line 2: ") + c.line + ": " + c.seen);
    }
}

} // namespace
