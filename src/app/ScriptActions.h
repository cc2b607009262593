#pragma once

#include "app/PrefValue.h"
#include "app/ScriptCommand.h"
#include "platform/input/KeyCode.h"

#include <string>

// What each script command does once its line has been checked.
namespace app::actions {

using Action = ScriptCommand::Action;

// Game seconds; while the clock is held (paused) frames count their real time.
Action waitSeconds(float seconds);
Action runFrames(int count);
// A tap through the event system: pointer down the next frame, up the one after;
// both frames run. A control the pointer cannot reach takes no click.
Action press(std::string path);
Action setKey(engine::KeyCode key, bool down);
Action setButton(std::string name, bool down);
Action setAxis(std::string name, float value);
// Fails when the file did not take the write (the game keeps it in memory).
Action setPref(std::string key, PrefValue value);
// The bot takes the controls of the open level scene until the level is decided: the
// complete screen holds (the claim is the script's), a loss fails the command.
Action fly();
// The shooter bot plays the open mission for up to `seconds`; a lost mission fails.
Action fight(float seconds);

// A stored int or float is compared as a number, so "0.50" matches 0.5. A value the
// file did not take does not count: the next launch would not find it.
Action expectPref(std::string key, std::string value);
Action expectScene(std::string name);
Action expectActive(std::string path);
// The object exists and is not active in the hierarchy.
Action expectInactive(std::string path);
Action expectText(std::string path, std::string text);
// The first component of the object (active or not) that has the property; its
// value compares like a pref's.
Action expectProperty(std::string path, std::string name, std::string value);
Action expectLog(std::string text);

} // namespace app::actions
