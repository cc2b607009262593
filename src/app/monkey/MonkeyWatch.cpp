/*
 * Looks at the game's state after a frame and words the first problem it finds. check() tries the
 * cash, then the stored types, then the stuck scene, and stops at the first hit. The cash check
 * needs just the present value, while the other two remember things between calls: the type first
 * seen for each key, and a hash of the controls with the time it has held.
 */
#include "app/monkey/MonkeyWatch.h"

#include "game/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <functional>

namespace app {

namespace {

// The result depends on the order of the calls, so the same values mixed in another order count as
// a different look.
void mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

// Everything a player could see change in the controls: which ones are up, which take
// presses, and what every shown text says.
std::size_t controlsLook() {
    std::size_t look = std::hash<std::string>{}(engine::SceneManager::activeScene().name());
    for (const engine::Selectable* control : engine::findObjectsOfType<engine::Selectable>()) {
        // The address stands for the control, so one that appears or goes changes the hash even if
        // the texts stay the same.
        mix(look, std::hash<const void*>{}(control));
        mix(look, control->isInteractable());
    }
    // Disabled texts are left out: a counter running in one must not pass for a visible change.
    for (const engine::Text* text : engine::findObjectsOfType<engine::Text>())
        if (text->enabled()) mix(look, std::hash<std::string>{}(text->text));
    return look;
}

// The controls up and taking presses, so a stuck report says what the player was left with.
std::string controlsUp() {
    std::string names;
    for (const engine::Selectable* control : engine::findObjectsOfType<engine::Selectable>()) {
        if (!control->isInteractable()) continue;
        const engine::Transform* parent = control->transform().parent();
        names += ' ' + (parent ? parent->gameObject().name + '/' : std::string()) + control->gameObject().name;
    }
    if (names.empty()) names = " none";
    // A panel on top may be what keeps the listed controls from being pressed, so the report names
    // it.
    if (const engine::Modal* top = engine::Engine::current().system<engine::EventSystem>().topModal())
        names += "; the panel over them: " + top->gameObject().name;
    return names;
}

} // namespace

std::optional<std::string> MonkeyWatch::check() {
    if (auto problem = cashProblem()) return problem;
    if (auto problem = storedTypeProblem()) return problem;
    return stuckProblem();
}

std::optional<std::string> MonkeyWatch::cashProblem() const {
    const int cash = engine::PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0);
    if (cash >= 0) return std::nullopt;
    return "the cash is below 0: " + std::to_string(cash);
}

std::optional<std::string> MonkeyWatch::storedTypeProblem() {
    for (const engine::PlayerPrefs::Entry& entry : engine::PlayerPrefs::entries()) {
        // try_emplace leaves a known key's entry alone, so known->second is the type from the
        // first sighting. A key deleted and later stored with another type is still reported.
        const auto [known, added] = storedTypes_.try_emplace(entry.key, entry.type);
        if (!added && known->second != entry.type)
            return "the stored key \"" + entry.key + "\" changed from " + known->second + " to " + entry.type;
    }
    return std::nullopt;
}

// A held clock (pause, no-network panel) is the player's choice, not a stuck scene.
std::optional<std::string> MonkeyWatch::stuckProblem() {
    // Returning before the count is touched freezes it: 50 still seconds before a pause are still
    // 50 after it.
    if (engine::Time::timeScale() == 0.f) return std::nullopt;
    const std::size_t look = controlsLook();
    // Any change starts the count again from 0, so a change after 119 s buys the scene another
    // full 120 s.
    stillSeconds_ = look == lastLook_ ? stillSeconds_ + engine::Time::deltaTime() : 0.f;
    lastLook_ = look;
    if (stillSeconds_ < stuckSeconds) return std::nullopt;
    return "the scene " + engine::SceneManager::activeScene().name() + " showed no change of any control for " +
           std::to_string(int(stuckSeconds)) + " s; the controls up:" + controlsUp();
}

} // namespace app
