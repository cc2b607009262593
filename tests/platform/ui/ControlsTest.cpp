/*
 * Checks how a slider, a toggle and a dropdown turn pointer input and direct calls into a value, a
 * change event and a look. Where a test adds a listener, it records each fired value in a vector
 * and compares the whole record, so a surplus event fails the test just as a missing one does.
 */
#include "UiScene.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <vector>

using namespace engine;

namespace {

using ControlsTest = UiScene;

TEST_F(ControlsTest, SliderFollowsThePointerAndFiresOnlyOnChange) {
    Slider& slider = element<Slider>("Slider", {}, {400, 40});  // x from 440 to 840
    slider.maxValue = 10.f;
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    pointer({540, 360}, true);
    // The pointer is 100 px into the 400 px track, a quarter of the way, and a quarter of the
    // maximum 10 is 2.5.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    pointer({900, 360}, true);  // past the end: clamped to the maximum
    pointer({900, 360}, false);
    EXPECT_FLOAT_EQ(slider.value(), 10.f);

    // Setting the value already held fires nothing, while -3 is clamped and reported as 0, so just
    // one entry follows the two from the pointer.
    slider.setValue(10.f);
    slider.setValue(-3.f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.f, 0.f}));

    slider.wholeNumbers = true;
    slider.setValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3.f);
    slider.maxValue = 2.f;  // a narrowed range holds the value inside it
    EXPECT_FLOAT_EQ(slider.value(), 2.f);

    slider.interactable = false;
    tap({840, 360});
    EXPECT_FLOAT_EQ(slider.value(), 2.f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Toggle& toggle = element<Toggle>("Toggle", {}, {60, 60});
    Image& check = element("Checkmark", {}, {40, 40}, &toggle.gameObject());
    check.raycastTarget = false;
    toggle.graphic = &check;
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });

    tap(centre);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    // The tap has already switched the toggle off, so this call is silent and only the next one
    // adds to the record.
    toggle.setIsOn(false);
    toggle.setIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check.enabled());
}

TEST_F(ControlsTest, DropdownOpensAListAndTakesThePickedOption) {
    Dropdown& dropdown = element<Dropdown>("Quality", {0, 100}, {300, 40});
    dropdown.options = {"Low", "Medium", "High"};
    Text& caption = element<Text>("Caption", {}, {300, 40}, &dropdown.gameObject());
    dropdown.captionText = &caption;
    std::vector<int> seen;
    dropdown.onValueChanged.addListener([&](int v) { seen.push_back(v); });
    engine.tick(1.f / 60.f);
    EXPECT_EQ(caption.text, "Low");

    ASSERT_TRUE(events().press(dropdown.gameObject()));
    engine.runFrames(2);
    ASSERT_TRUE(dropdown.isExpanded());
    // The list hangs under the dropdown only while it is open, and its items count from zero, so
    // Item 2 is "High".
    GameObject* item = GameObject::find("Canvas/Quality/Dropdown List/Item 2");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(events().press(*item));
    engine.runFrames(3);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text, "High");
    EXPECT_EQ(GameObject::find("Canvas/Quality/Dropdown List"), nullptr);

    // A click outside the open list closes it and changes nothing.
    tap({640, 460});
    tap({100, 100});
    EXPECT_FALSE(dropdown.isExpanded());

    // The index is clamped to the options: 7 becomes 2, which is already the value and fires
    // nothing, then -1 becomes 0 and fires.
    dropdown.setValue(7);
    EXPECT_EQ(dropdown.value(), 2);
    dropdown.setValue(-1);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));

    // Left open when the scene goes: the list and its blocker go with it.
    dropdown.show();
    engine.openEmptyScene();
}

TEST_F(ControlsTest, ToggleStartsWithItsCheckmarkMatchingItsState) {
    Toggle& toggle = element<Toggle>("Toggle", {}, {60, 60});
    Image& check = element("Checkmark", {}, {40, 40}, &toggle.gameObject());
    toggle.graphic = &check;
    toggle.setIsOn(false);
    // The checkmark is put at odds with the switched-off toggle by hand; the tick has to bring it
    // back in line although the value doesn't change.
    check.setEnabled(true);
    engine.tick(1.f / 60.f);
    EXPECT_FALSE(check.enabled());
}

} // namespace
