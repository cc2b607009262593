/*
 * Checks how bound listeners hear control events. Listener methods append a line to the shared
 * heard list, a tap at the screen centre fires the control placed there, and the test compares the
 * list with the lines and order it expects. SetUp empties the list, since it outlives a single
 * test.
 */
#include "UiScene.h"

#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> heard;

struct Listener : Behaviour {
    std::string label;
    void pressed() { heard.push_back(label + " pressed"); }
    void picked(int level) { heard.push_back(label + " picked " + std::to_string(level)); }
    void switched(int level, bool on) { heard.push_back(label + " " + std::to_string(level) + (on ? " on" : " off")); }
};

class UiEventTest : public UiScene {
protected:
    void SetUp() override { heard.clear(); }

    Listener& listener(const std::string& label) {
        auto& component = GameObject::create(label).addComponent<Listener>();
        component.label = label;
        return component;
    }
};

TEST_F(UiEventTest, AButtonPressedAfterItsListenersTargetIsDestroyedSkipsThatListener) {
    Button& button = element<Button>("Button", {}, {200, 80});
    Listener& gone = listener("gone");
    Listener& kept = listener("kept");
    button.onClick.addListener(gone, &Listener::pressed);
    button.onClick.addListener(gone, &Listener::picked, 3);
    button.onClick.addListener(kept, &Listener::picked, 7);
    destroy(gone.gameObject());
    // Lets the destruction take effect before the tap; gone must not be used from here on.
    engine.tick(1.f / 60.f);

    tap(centre);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept picked 7"}));
}

TEST_F(UiEventTest, BoundArgumentsComeFirstAndEventArgumentsFollowWhenTheMethodTakesThem) {
    Toggle& toggle = element<Toggle>("Toggle", {}, {60, 60});
    Listener& target = listener("t");
    // The toggle starts on, so the tap reports false: switched gets the bound 4 first, then the
    // event's state, giving "t 4 off".
    toggle.onValueChanged.addListener(target, &Listener::switched, 4);
    toggle.onValueChanged.addListener(target, &Listener::pressed);  // the state is not wanted
    tap(centre);
    EXPECT_EQ(heard, (std::vector<std::string>{"t 4 off", "t pressed"}));
}

} // namespace
