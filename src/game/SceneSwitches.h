#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

// The screens switch their parts on and off and write labels; a part the scene
// left out is simply skipped.
inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

inline void setLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}
