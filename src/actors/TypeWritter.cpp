#include "actors/TypeWritter.h"

#include "mission/ListEntry.h"
#include "mission/PlayerPositionManager.h"
#include "mission/gameEmpire.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
constexpr float secondsPerCharacter = 0.04f;
} // namespace

void TypeWritter::start() {
    const std::string* objective =
        sriptableObj ? entryAt(sriptableObj->levelObjectives, PlayerPositionManager::currentLevel) : nullptr;
    MyText = objective ? *objective : std::string();
    startCoroutine(AutoType());
}

Sequence TypeWritter::AutoType() {
    const std::string typed = MyText;
    for (char c : typed) {
        if (_TextLabel) _TextLabel->text += c;
        co_await seconds(secondsPerCharacter);
    }
    if (OkButon) OkButon->setActive(true);
    TypingCompleted = true;
}
