/*
 * Lets the user choose one option from a list that is built afresh on each opening and destroyed
 * on closing. show() puts up a blocker and, above it, a list with one button per option; the
 * blocker's click leads to hide(), an item's to pick(), which sets the value and then hides. list_
 * doubles as the open flag.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// The open list sits over every other canvas; the blocker just under it catches clicks outside.
constexpr int listSortingOrder = 30000;
constexpr int blockerSortingOrder = 29999;

// A canvas of its own gives the object its own sorting order, apart from the canvas it sits under.
void sortAbove(GameObject& object, int sortingOrder) { object.addComponent<Canvas>().sortingOrder = sortingOrder; }
} // namespace

void Dropdown::setValue(int value) {
    int last = std::max(0, int(options.size()) - 1);
    // With three options 7 becomes 2; with none, every value becomes 0.
    int clamped = std::clamp(value, 0, last);
    if (clamped == value_) return;
    // Stored before the event fires, so listeners already read the new value().
    value_ = clamped;
    refreshCaption();
    onValueChanged.invoke(clamped);
}

void Dropdown::refreshCaption() {
    // With no options the caption keeps its text.
    if (captionText && size_t(value_) < options.size()) captionText->text = options[size_t(value_)];
}

void Dropdown::pick(int index) {
    setValue(index);
    hide();
}

void Dropdown::click() {
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::show() {
    if (isExpanded() || options.empty()) return;
    blocker_ = &buildBlocker();
    list_ = &buildList();
}

void Dropdown::hide() {
    // Gone from hit tests at once; the objects themselves go at the end of the frame.
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        // Either part may be absent: onDisable() calls this whether or not the list is open.
        if (GameObject* object = part->get()) {
            object->setActive(false);
            destroy(*object);
        }
        *part = nullptr;
    }
}

GameObject& Dropdown::buildBlocker() {
    Canvas* canvas = getComponentInParent<Canvas>();
    // Parented to the root canvas so that stretching covers all of it, not just the control.
    Transform* parent = canvas ? &canvas->rootCanvas()->transform() : &transform();
    GameObject& blocker = GameObject::create("Blocker", parent);
    blocker.addComponent<RectTransform>().stretch();
    sortAbove(blocker, blockerSortingOrder);
    // Invisible, yet it can catch clicks: the raycast tests rects, not colours.
    blocker.addComponent<Image>().color = Color::clear();
    blocker.addComponent<Button>().onClick.addListener(*this, &Dropdown::hide);
    return blocker;
}

GameObject& Dropdown::buildList() {
    GameObject& list = GameObject::create("Dropdown List", &transform());
    auto& rect = list.addComponent<RectTransform>();
    // Hangs below the control, as wide as it.
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 0.f};
    rect.pivot = {0.5f, 1.f};
    rect.anchoredPosition = {};
    // Three options at the default height of 40 make a list 120 tall.
    rect.sizeDelta = {0.f, itemHeight * float(options.size())};
    sortAbove(list, listSortingOrder);
    list.addComponent<Image>();
    for (size_t i = 0; i < options.size(); ++i) buildItem(list, int(i));
    return list;
}

void Dropdown::buildItem(GameObject& list, int index) {
    GameObject& item = GameObject::create("Item " + std::to_string(index), &list.transform());
    auto& rect = item.addComponent<RectTransform>();
    rect.anchorMin = {0.f, 1.f};
    rect.anchorMax = {1.f, 1.f};
    rect.pivot = {0.5f, 1.f};
    // Items stack down from the list's top edge: at the default height item 2 starts at -80.
    rect.anchoredPosition = {0.f, -itemHeight * float(index)};
    rect.sizeDelta = {0.f, itemHeight};
    item.addComponent<Image>().color = index == value_ ? Color::gray() : Color::white();
    item.addComponent<Button>().onClick.addListener(*this, &Dropdown::pick, index);

    GameObject& label = GameObject::create("Item Label", &item.transform());
    label.addComponent<RectTransform>().stretch();
    auto& text = label.addComponent<Text>();
    text.text = options[size_t(index)];
    text.color = Color::black();
    // Leaves the hit to the item's own image beneath.
    text.raycastTarget = false;
}

} // namespace engine
