#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

#include <memory>
#include <string>

class gameEmpire;

namespace engine {
class Text;
}

// Types the current level's objective into a label, a character at a time,
// then shows the OK button.
class TypeWritter : public engine::Behaviour {
public:
    std::string MyText;
    engine::Ref<engine::Text> _TextLabel;  // other screens may point it elsewhere mid-typing
    bool TypingCompleted = false;
    engine::Ref<engine::GameObject> OkButon;
    std::shared_ptr<const gameEmpire> sriptableObj;

    void start() override;

private:
    engine::Sequence AutoType();
};
