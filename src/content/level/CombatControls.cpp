/*
 * Builds the on-screen fire, swap and steering controls of a combat level, and the panel that
 * chooses between two ways of steering. Both steering layouts are created up front and handed to a
 * ControlsSetting on the panel, whose methods the panel's buttons call. The fire, swap and
 * steering controls are then registered with a dimmer, which finds them by name and so has to come
 * after they are built.
 */
#include "content/level/CombatControls.h"

#include "actors/ControlsSetting.h"
#include "content/art/Pictures.h"
#include "actors/HoldAxis.h"
#include "actors/HoldButton.h"
#include "content/level/LevelUi.h"
#include "content/scenes/UiKit.h"
#include "actors/StickHandle.h"
#include "actors/TouchControlsDimmer.h"
#include "platform/core/Ref.h"
#include "platform/flight/FlightControls.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"

#include <string>

using namespace engine;

namespace {

// Both steering layouts are centred here, so they would lie on top of each other if shown
// together.
constexpr Vector2 steeringCentre{-420.f, -140.f};
constexpr float stickSize = 190.f;
constexpr Color controlColour{1.f, 1.f, 1.f, 0.35f};

Image& touchPicture(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& image = LevelUi::picture(parent, name, Pictures::disc(), position, size, controlColour);
    // Pointer events reach only pictures that are raycast targets; without this the hold and drag
    // components would get no presses.
    image.raycastTarget = true;
    return image;
}

Image& fireButtons(GameObject& controls) {
    auto& fire = touchPicture(controls, "FireButton", {520.f, -130.f}, {140.f, 140.f});
    fire.gameObject().addComponent<HoldButton>().button = "Fire1";
    // The icon starts without a picture and is returned up through build, so that the caller can
    // set it.
    auto& icon = LevelUi::picture(fire.gameObject(), "Icon", nullptr, {}, {80.f, 80.f});
    auto& swap = touchPicture(controls, "SwitchButton", {380.f, -150.f}, {96.f, 96.f});
    swap.gameObject().addComponent<HoldButton>().button = "Fire2";
    LevelUi::label(swap.gameObject(), "Label", "SWAP", {}, {96.f, 40.f}, 20);
    return icon;
}

void arrow(GameObject& layout, const std::string& name, Vector2 offset, std::string_view axis, float value) {
    auto& image = touchPicture(layout, name, offset, {90.f, 90.f});
    auto& hold = image.gameObject().addComponent<HoldAxis>();
    hold.axis = std::string(axis);
    hold.value = value;
}

GameObject& buttonLayout(GameObject& controls) {
    // Pads 90 across with centres 95 out cover 50 to 140 from the middle, leaving a clear centre
    // and staying inside the group's half size of 150.
    auto& layout = LevelUi::group(controls, "ButtonControls", steeringCentre, {300.f, 300.f}, false);
    // The lower pad gives pitch +1 and the upper one -1, as with an aircraft's stick, where
    // pulling back raises the nose. Swapping the offsets would invert the steering.
    arrow(layout, "NoseUp", {0.f, -95.f}, FlightControls::Pitch, 1.f);
    arrow(layout, "NoseDown", {0.f, 95.f}, FlightControls::Pitch, -1.f);
    arrow(layout, "RollLeft", {-95.f, 0.f}, FlightControls::Roll, -1.f);
    arrow(layout, "RollRight", {95.f, 0.f}, FlightControls::Roll, 1.f);
    return layout;
}

GameObject& handleLayout(GameObject& controls) {
    auto& layout = LevelUi::group(controls, "HandleControls", steeringCentre, {stickSize, stickSize});
    auto& base = touchPicture(layout, "Stick", {}, {stickSize, stickSize});
    auto& knob = LevelUi::picture(base.gameObject(), "Knob", Pictures::disc(), {}, {80.f, 80.f});
    auto& stick = base.gameObject().addComponent<StickHandle>();
    stick.knob = knob.gameObject().getComponent<RectTransform>();
    // Half the base's width, 190 / 2 = 95, so the travel follows any change of stickSize.
    stick.travel = stickSize * 0.5f;
    return layout;
}

// A choice of steering: its button, and under it what it puts on the screen.
void choice(GameObject& panel, ControlsSetting& setting, const std::string& name, const std::string& caption,
            const std::string& description, float x, void (ControlsSetting::*choose)()) {
    LevelUi::button(panel, name, caption, {x, 10.f}, listener(setting, choose))
        .onClick.addListener(panel, &GameObject::setActive, false);
    LevelUi::label(panel, name + "Label", description, {x, -60.f}, {240.f, 56.f}, 20);
}

void choicePanel(GameObject& canvas, GameObject& controls, GameObject& buttons, GameObject& handle) {
    auto& panel = LevelUi::panel(canvas, "ControlsPanel", {}, {600.f, 380.f}, false);
    LevelUi::label(panel, "Title", "CONTROLS", {0.f, 140.f}, {500.f, 60.f}, 38, LevelUi::gold);
    LevelUi::label(panel, "Hint", "How to steer with the mouse:", {0.f, 90.f}, {540.f, 36.f}, 22);
    auto& setting = panel.addComponent<ControlsSetting>();
    setting.buttonObject = buttons;
    setting.handleObject = handle;
    // Going back runs the same ClosePanel as the CLOSE button, so whatever leaving the panel
    // involves stays in one place.
    panel.addComponent<Modal>().onBack.addListener(setting, &ControlsSetting::ClosePanel);
    // Each choice is taken, then the panel closes.
    choice(panel, setting, "ButtonsOption", "BUTTONS", "Four arrow pads:\npitch and roll", -140.f,
           &ControlsSetting::OnButton);
    choice(panel, setting, "HandleOption", "STICK", "One stick to drag\nin any direction", 140.f,
           &ControlsSetting::Onhandle);
    LevelUi::button(panel, "CloseButton", "CLOSE", {0.f, -140.f}, listener(setting, &ControlsSetting::ClosePanel),
                    LevelUi::quietColor, {200.f, 56.f});
    // This button hangs on the flight controls rather than on the panel, since it has to be
    // clickable while the panel is hidden. The same click also pauses the game.
    LevelUi::button(controls, "ControlsButton", "CONTROLS", {-540.f, 178.f},
                    listener(panel, &GameObject::setActive, true), LevelUi::quietColor, {180.f, 56.f})
        .onClick.addListener(setting, &ControlsSetting::PauseGame);
}

// The controls a mouse works in place of keys; the throttle, gear and controls buttons stay as they are.
void dimWhileOnTheKeys(GameObject& planeControls) {
    auto& dimmer = planeControls.addComponent<TouchControlsDimmer>();
    // These names must match the ones given where the controls are built, and all four must
    // already be children of planeControls, because the result of find is used at once. Renaming a
    // control means changing it here too.
    for (const char* name : {"FireButton", "SwitchButton", "ButtonControls", "HandleControls"}) {
        GameObject& control = planeControls.transform().find(name)->gameObject();
        // One group per control lets its children, such as the icon, label, arrows or knob, fade
        // together with it.
        control.addComponent<CanvasGroup>();
        dimmer.controls.push_back(control);
    }
}

} // namespace

namespace CombatControls {

Image& build(GameObject& canvas, GameObject& planeControls) {
    Image& fireIcon = fireButtons(planeControls);
    // C++ does not fix which of the two layout arguments is evaluated first, so nothing may rely
    // on the order of the layouts among their parent's children.
    choicePanel(canvas, planeControls, buttonLayout(planeControls), handleLayout(planeControls));
    content::UiKit::pinToEdges(planeControls, content::UiKit::safeSize);
    dimWhileOnTheKeys(planeControls);
    return fireIcon;
}

} // namespace CombatControls
