/*
 * Builds the closures that script commands run. Each function captures its checked arguments by
 * value and touches the game only when the returned Action is called with a ScriptContext. The
 * Action returns nullopt when it succeeded, else a text saying what was found instead. Input
 * actions change input state and run no frame, so a script needs a wait or some frames before it
 * can expect their effect.
 */
#include "app/ScriptActions.h"

#include "app/ObjectPath.h"
#include "app/SameValue.h"
#include "app/StoredEntry.h"
#include "app/bot/BotFlight.h"
#include "app/bot/BotPilot.h"
#include "app/bot/LevelControls.h"
#include "app/bot/ShooterControls.h"
#include "app/bot/ShooterFight.h"
#include "app/bot/ShooterPilot.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace app::actions {

namespace {

using Found = std::optional<std::string>;
// The success result. Lambdas that can also return a message declare -> Found, because this and a
// string in one body would not deduce to a single return type.
const Found held = std::nullopt;

engine::InputSystem& input(engine::Engine& engine) { return engine.system<engine::InputSystem>(); }

// An action that only writes input; the next frame reads it.
template <class Write>
Action writer(Write write) {
    return [write](const ScriptContext& context) {
        write(input(context.engine));
        return held;
    };
}

// A command on the object at `path`, which must exist.
template <class Command>
Action onObject(std::string path, Command command) {
    // The path is looked up when the command runs, not when the script is read, so it may name an
    // object of a scene loaded by an earlier command. A missing object fails the command, even for
    // expectInactive.
    return [path = std::move(path), command](const ScriptContext& context) -> Found {
        engine::GameObject* object = findObjectAtPath(path);
        if (!object) return "no object at " + path;
        return command(context, *object);
    };
}

// Numbers are fetched again through the typed getter so that sameValue compares them as numbers;
// as text, "0.50" would not match a stored 0.5.
engine::PropertyValue storedValue(const engine::PrefsEntry& stored) {
    if (stored.type == "int") return engine::PlayerPrefs::getInt(stored.key);
    if (stored.type == "float") return engine::PlayerPrefs::getFloat(stored.key);
    return stored.value;
}

// Asks the components in the order getComponents gives them and stops at the first that knows the
// name, so a property of the same name on a later one is not seen.
std::optional<engine::PropertyValue> propertyOf(const engine::GameObject& object, std::string_view name) {
    for (const auto* inspectable : object.getComponents<engine::Inspectable>())
        if (auto value = inspectable->property(name)) return value;
    return std::nullopt;
}

} // namespace

Action waitSeconds(float seconds) {
    return [seconds](const ScriptContext& context) {
        engine::Engine& engine = context.engine;
        // A frame the game clock stands still in (paused) counts its real time,
        // so a paused game cannot hold the run for ever.
        double waited = 0.0;
        // Added frame lengths can end a hair short: at 0.9999999 of 1 second the slack ends the
        // wait, where an exact test would run one frame more. A wait of 0 runs no frame, and a
        // quit ends the wait early without failing it.
        while (waited < double(seconds) - 1e-6 && !engine.quitRequested()) {
            const double before = engine::Time::timeAsDouble();
            engine.tick(context.frameSeconds);
            // Measured around the tick instead of assumed to be frameSeconds, so a frame counts
            // for as much as the game clock really moved.
            const double advanced = engine::Time::timeAsDouble() - before;
            waited += advanced > 0.0 ? advanced : double(engine::Time::unscaledDeltaTime());
        }
        return held;
    };
}

Action runFrames(int count) {
    return [count](const ScriptContext& context) {
        context.engine.runFrames(count, context.frameSeconds);
        return held;
    };
}

Action setKey(engine::KeyCode key, bool down) {
    return writer([key, down](engine::InputSystem& in) { in.setKey(key, down); });
}

Action setButton(std::string name, bool down) {
    return writer([name = std::move(name), down](engine::InputSystem& in) { in.setButton(name, down); });
}

Action setAxis(std::string name, float value) {
    return writer([name = std::move(name), value](engine::InputSystem& in) { in.setAxis(name, value); });
}

Action setPref(std::string key, PrefValue value) {
    return [key = std::move(key), value = std::move(value)](const ScriptContext&) -> Found {
        value.storeAt(key);
        // Asked after the write, so when this fails the script line fails but the game goes on
        // with the new value.
        if (engine::PlayerPrefs::isSaved(key)) return held;
        return "it was not stored: " + engine::PlayerPrefs::unsavedReason().value_or("");
    };
}

Action fly() {
    return [](const ScriptContext& context) -> Found {
        // The scene is checked before the bot is started, so a script in the wrong place gets a
        // clear message and no frames are flown.
        const std::string& scene = context.engine.activeScene().name();
        if (scene != LevelControls::scene) return "the active scene is " + scene + ", not the level";
        const engine::Ref<BotPilot> pilot = BotFlight(context.engine, context.frameSeconds).fly(false, nullptr);
        // A null pilot must be ruled out first, since the next line reads through it. No pilot and
        // a level still being played share one message.
        if (!pilot || pilot->outcome() == BotPilot::Outcome::Playing) return std::string("the level was not decided in time");
        if (pilot->outcome() == BotPilot::Outcome::Lost) return "the level was lost: " + pilot->lossReason();
        return held;
    };
}

Action fight(float seconds) {
    return [seconds](const ScriptContext& context) -> Found {
        const std::string& scene = context.engine.activeScene().name();
        if (scene != ShooterControls::scene) return "the active scene is " + scene + ", not the shooter's";
        const engine::Ref<ShooterPilot> pilot = ShooterFight(context.engine, context.frameSeconds).fight(seconds, nullptr);
        if (!pilot) return std::string("the scene took the bot away");
        // Any outcome but Lost passes, so a mission still undecided when the seconds run out
        // counts as held; in fly an undecided level fails.
        if (pilot->outcome() == ShooterPilot::Outcome::Lost) return std::string("the mission was lost");
        return held;
    };
}

Action expectPref(std::string key, std::string value) {
    return [key = std::move(key), value = std::move(value)](const ScriptContext&) -> Found {
        const auto stored = storedEntry(key);
        if (!stored) return key + " is not stored";
        // Tested before the value, so even a matching value fails when it is in memory only, and
        // the message gives the reason.
        if (!engine::PlayerPrefs::isSaved(key))
            return key + " is " + stored->value + " in memory only: " + engine::PlayerPrefs::unsavedReason().value_or("");
        if (sameValue(storedValue(*stored), value)) return held;
        // The type is part of the message because it can be the only difference: expecting
        // "1700.0" of the int 1700 fails and reports "int 1700".
        return key + " is " + stored->type + " " + stored->value;
    };
}

Action expectScene(std::string name) {
    return [name = std::move(name)](const ScriptContext& context) -> Found {
        const std::string& active = context.engine.activeScene().name();
        if (active == name) return held;
        return "the active scene is " + (active.empty() ? std::string("a nameless one") : active);
    };
}

Action expectActive(std::string path) {
    return onObject(std::move(path), [](const ScriptContext&, engine::GameObject& object) -> Found {
        if (object.activeInHierarchy()) return held;
        // activeInHierarchy is also false when just a parent is off; activeSelf tells the two
        // apart, so the message points to the object to look at.
        return object.activeSelf() ? "it is inactive under an inactive parent" : "it is inactive";
    });
}

Action expectInactive(std::string path) {
    return onObject(std::move(path), [](const ScriptContext&, engine::GameObject& object) -> Found {
        if (!object.activeInHierarchy()) return held;
        return "it is active";
    });
}

Action press(std::string path) {
    return onObject(std::move(path), [](const ScriptContext& context, engine::GameObject& object) {
        // A control the pointer cannot reach takes no click; the frames pass all the same.
        context.engine.system<engine::EventSystem>().press(object);
        // Run here so that the next command sees the finished click; after a single frame the
        // pointer would still be down.
        context.engine.runFrames(2, context.frameSeconds);
        return held;
    });
}

Action expectText(std::string path, std::string text) {
    return onObject(std::move(path), [text = std::move(text)](const ScriptContext&, engine::GameObject& object) -> Found {
        const auto* shown = object.getComponent<engine::Text>();
        if (!shown) return "it has no Text";
        if (shown->text == text) return held;
        return "its text is \"" + shown->text + "\"";
    });
}

Action expectProperty(std::string path, std::string name, std::string value) {
    return onObject(std::move(path), [name = std::move(name), value = std::move(value)](
                                         const ScriptContext&, engine::GameObject& object) -> Found {
        const auto found = propertyOf(object, name);
        if (!found) return "no component has a property " + name;
        if (sameValue(*found, value)) return held;
        return "its " + name + " is " + valueText(*found);
    });
}

Action expectLog(std::string text) {
    return [text = std::move(text)](const ScriptContext&) -> Found {
        if (engine::Log::contains(text)) return held;
        const auto& lines = engine::Log::lines();
        // back() on an empty list is undefined, so the empty log is answered first.
        if (lines.empty()) return "nothing was logged";
        return "no log line contains it; the last of " + std::to_string(lines.size()) + " is: " + lines.back();
    };
}

} // namespace app::actions
