/*
 * Turns one seeded random generator into a frame's worth of player input. fidget draws three
 * separate chances, so a frame may bring a press, a key change, an axis change, several of these
 * or none. Presses go through the event system to controls looked up in the open scene, while
 * keys, buttons and axes are set on the input system. The draws share one generator, so adding,
 * dropping or reordering a draw changes what a given seed plays from there on.
 */
#include "app/monkey/MonkeyHand.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace app {

namespace {

using engine::KeyCode;

constexpr double pressChance = 1.0 / 30.0;  // about two presses a second
// Drawn once a frame: at 60 frames a second, keys change about six times a second and an axis
// about three.
constexpr double keyChance = 1.0 / 10.0;
constexpr double axisChance = 1.0 / 20.0;
// Bounds the search for a reachable control. Picks may repeat, and after six refusals the frame
// goes by without a press.
constexpr int triesPerPress = 6;

constexpr std::array keys{KeyCode::W,          KeyCode::A,         KeyCode::S,         KeyCode::D,
                          KeyCode::Q,          KeyCode::E,         KeyCode::R,         KeyCode::F,
                          KeyCode::G,          KeyCode::C,         KeyCode::Space,     KeyCode::Return,
                          KeyCode::Escape,     KeyCode::Tab,       KeyCode::LeftShift, KeyCode::Alpha1,
                          KeyCode::Alpha2,     KeyCode::Alpha3,    KeyCode::UpArrow,   KeyCode::DownArrow,
                          KeyCode::LeftArrow,  KeyCode::RightArrow};
constexpr std::array<std::string_view, 8> axes{"Pitch", "Roll", "Yaw", "Throttle", "MoveX", "MoveY", "LookX", "LookY"};
constexpr std::array<std::string_view, 2> buttons{"Shoot", "Trigger"};

// Quitting ends the soak, so the monkey leaves the way out alone.
bool isQuitControl(const engine::GameObject& control) {
    if (control.name == "QuitButton") return true;
    // A root object has no parent, hence the null check below. A YesButton under any other panel
    // stays fair game.
    const engine::Transform* parent = control.transform().parent();
    return control.name == "YesButton" && parent && parent->gameObject().name == "ExitPanel";
}

// Gathered afresh for each press, since a press can change the scene and leave older pointers
// stale.
std::vector<engine::GameObject*> workableControls() {
    std::vector<engine::GameObject*> controls;
    for (engine::Selectable* control : engine::findObjectsOfType<engine::Selectable>())
        if (control->isInteractable() && !isQuitControl(control->gameObject())) controls.push_back(&control->gameObject());
    return controls;
}

} // namespace

void MonkeyHand::fidget(engine::Engine& engine) {
    if (chance(pressChance)) pressSomeControl(engine);
    if (chance(keyChance)) changeKeys(engine);
    if (chance(axisChance)) changeAxes(engine);
}

// Only a control the pointer can reach takes the press, as for a player.
void MonkeyHand::pressSomeControl(engine::Engine& engine) {
    const std::vector<engine::GameObject*> controls = workableControls();
    // With no controls, size() - 1 would wrap round to the largest size_t and the pick would index
    // past the end.
    if (controls.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, controls.size() - 1);
    for (int attempt = 0; attempt < triesPerPress; ++attempt) {
        // Only a press that was taken counts, and it ends the search, so a frame adds at most one
        // to presses_.
        if (engine.system<engine::EventSystem>().press(*controls[pick(random_)])) {
            ++presses_;
            return;
        }
    }
}

void MonkeyHand::changeKeys(engine::Engine& engine) {
    auto& input = engine.system<engine::InputSystem>();
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    // Down and up are equally likely whatever the key's present state, so a draw may change
    // nothing.
    input.setKey(keys[pick(random_)], chance(0.5));
    std::uniform_int_distribution<size_t> pickButton(0, buttons.size() - 1);
    input.setButton(buttons[pickButton(random_)], chance(0.5));
}

void MonkeyHand::changeAxes(engine::Engine& engine) {
    auto& input = engine.system<engine::InputSystem>();
    std::uniform_int_distribution<size_t> pick(0, axes.size() - 1);
    input.setAxis(axes[pick(random_)], std::uniform_real_distribution<float>(-1.f, 1.f)(random_));
}

} // namespace app
