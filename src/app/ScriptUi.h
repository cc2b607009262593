#pragma once

#include "platform/core/GameObject.h"

#include <optional>
#include <string>

namespace app {

// What a script reaches of the user interface: a click on a control, the words of a label.
class ScriptUi {
public:
    virtual ~ScriptUi() = default;
    // Queues a click the way a player's pointer would; false when the pointer
    // cannot reach the object (hidden, covered, not interactable).
    virtual bool press(engine::GameObject& object) = 0;
    // The text of the object's label, or nullopt when it has none.
    virtual std::optional<std::string> text(engine::GameObject& object) = 0;
};

} // namespace app
