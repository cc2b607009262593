#include "actors/TypeWritter.h"

#include "game/LevelChoice.h"
#include "game/ListEntry.h"
#include "game/gameEmpire.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
constexpr float secondsPerCharacter = 0.04f;

// The texts are UTF-8: a character is its lead byte and the continuation bytes after it,
// so that no half character ever reaches the label.
size_t characterLength(const std::string& text, size_t start) {
    size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - start;
}
} // namespace

// Without a level data asset (the shooter's screens) it types the text its scene gave it.
void TypeWritter::start() {
    if (sriptableObj) {
        const std::string* objective = entryAt(sriptableObj->levelObjectives, LevelChoice::currentLevel);
        MyText = objective ? *objective : std::string();
    }
    startCoroutine(AutoType());
}

Sequence TypeWritter::AutoType() {
    const std::string typed = MyText;
    for (size_t at = 0; at < typed.size();) {
        const size_t length = characterLength(typed, at);
        _TextLabel->text.append(typed, at, length);
        at += length;
        co_await seconds(secondsPerCharacter);
    }
    if (OkButon) OkButon->setActive(true);
    TypingCompleted = true;
}
