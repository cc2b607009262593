#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A choice of options. A click opens a list of option buttons ("Dropdown List",
// items "Item 0".."Item n") over everything; picking one or clicking outside closes it.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    // Shows the chosen option, when set.
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;
    float itemHeight = 40.f;

    int value() const { return value_; }
    // Clamped to the options; fires onValueChanged on change.
    void setValue(int value);
    bool isExpanded() const { return bool(list_); }
    void show();
    void hide();

    void start() override { refreshCaption(); }
    void onDisable() override { hide(); }

protected:
    void click() override;

private:
    void pick(int index);
    void refreshCaption();
    GameObject& buildBlocker();
    GameObject& buildList();
    void buildItem(GameObject& list, int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

} // namespace engine
