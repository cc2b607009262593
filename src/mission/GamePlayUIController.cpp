/*
 * Switches the shooter level's panels and sets the game's time scale to go with them. The briefing
 * comes up in start, its button brings in the level container, and pause, won or failed follow
 * from there. Both endings run as coroutines: a delay, the panel, then a wait for that panel's own
 * typewriter. LevelUpp and LevelFaill shut each other out, so the first ending reported keeps the
 * screen.
 */
#include "mission/GamePlayUIController.h"

#include "actors/TypeWritter.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "mission/playerPositionHoldar.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <string_view>

using namespace engine;

Static<Ref<GamePlayUIController>> GamePlayUIController::share;

namespace {

constexpr float wonDelay = 2.5f;
constexpr float failedDelay = 1.f;
// Difficulties 0 and 1 lead on to the next one; from 2 upwards the difficulty stays.
constexpr int lastDifficultyThatMovesOn = 1;

// A panel left unset is skipped, so callers need no check of their own.
void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool typed(const Ref<TypeWritter>& typing) { return typing && typing->TypingCompleted; }

// Pausing and the end sequences can leave the time scale at 0, so the briefing and its button both
// put it back to 1.
void runClock() {
    if (Time::timeScale() != 1.f) Time::setTimeScale(1.f);
}

} // namespace

void GamePlayUIController::start() {
    share = this;
    Seam<ShooterScreens>::connect(*this);
    runClock();
    // Kept as the level being played: UnlockNextLevelMethod raises the stored number first and
    // then compares this copy.
    LevelNumber = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    _playerPositionHoldar = findObjectOfType<playerPositionHoldar>();
    _TypeWritter = findObjectOfType<TypeWritter>();
    show(LevelObjectPanel, true);
    pointTypewriterAt(LevelObejctiveText.get());
}

// Clears the finished flag left by the briefing's text, and restores the volume only from a full
// mute, keeping any other setting.
void GamePlayUIController::ObjectstartBtnClikck() {
    if (_TypeWritter) _TypeWritter->TypingCompleted = false;
    show(LevelObjectPanel, false);
    if (AudioListener::volume() == 0.f) AudioListener::setVolume(1.f);
    show(LevelContainer, true);
    runClock();
}

void GamePlayUIController::PauseBtnClick() {
    Time::setTimeScale(0.f);
    show(GamePlayPanel, false);
    show(PausePanel, true);
}

void GamePlayUIController::ResumeBtnClick() {
    Time::setTimeScale(1.f);
    show(GamePlayPanel, true);
    show(PausePanel, false);
}

void GamePlayUIController::ReplayBtnClick() {
    show(LoadingPanelCurrent, true);
    show(GamePlayPanel, true);
    hideEndPanels();
}

void GamePlayUIController::HomeBtClick() {
    show(LoadingPanelBack, true);
    hideEndPanels();
}

void GamePlayUIController::NextLevelButton() {
    show(LoadingPanelBack, true);
    PlayerPrefs::setInt(StoredKeys::ShowLevels, 1);
    UnlockNextLevelMethod();
}

// The stored level always moves on by one, but the difficulty's counter rises only when the level
// played has reached it. With the counter at 4, playing level 2 changes just the stored level,
// while playing level 4 makes the counter 5. On difficulty 0, playing level 9 with the counter at
// 9 makes it 10, which moves the player to difficulty 1.
void GamePlayUIController::UnlockNextLevelMethod() {
    PlayerPrefs::setInt(StoredKeys::LevelNumber, PlayerPrefs::getInt(StoredKeys::LevelNumber, 0) + 1);
    const int difficulty = PlayerPrefs::getInt(StoredKeys::Difficulty, 0);
    // Keeps a stored difficulty outside the table from being used as an index below.
    if (difficulty < 0 || difficulty >= int(StoredKeys::unlockCounters.size())) return;
    const std::string_view counterKey = StoredKeys::unlockCounters[size_t(difficulty)];
    const int counter = PlayerPrefs::getInt(counterKey, 0);
    if (LevelNumber < counter) return;
    PlayerPrefs::setInt(counterKey, counter + 1);
    if (difficulty > lastDifficultyThatMovesOn || counter + 1 <= 9) return;
    if (PlayerPrefs::getInt(StoredKeys::Difficulty, 0) == difficulty)
        PlayerPrefs::setInt(StoredKeys::Difficulty, difficulty + 1);
    // Replaces the raised number from the top of the method, since the next difficulty begins at
    // level 1.
    PlayerPrefs::setInt(StoredKeys::LevelNumber, 1);
}

void GamePlayUIController::LevelUpMethod() {
    LevelUpp = true;
    if (LevelFaill) return;
    pointTypewriterAt(LevelUpText.get());
    startCoroutine(levelUpSequence());
}

void GamePlayUIController::LevelFailMethod() {
    LevelFaill = true;
    if (LevelUpp) return;
    Log::info("Level Fail is called");
    pointTypewriterAt(LevelFailText.get());
    startCoroutine(levelFailSequence());
}

// A missing typewriter never counts as done, so without one the sequence stays at its second wait
// and the buttons are not shown.
Sequence GamePlayUIController::levelUpSequence() {
    co_await seconds(wonDelay);
    show(levelUpPanel, true);
    show(GamePlayPanel, false);
    // The wait captures only this: GCC 12 destroys the captures of a co_await's
    // temporaries twice when the sequence dies waiting, which a Ref cannot take.
    co_await until([this] { return typed(_LevelUpTypeWritter); });
    for (const Ref<GameObject>& button : LevelUpButtons) show(button, true);
    if (!LevelUpButtons.empty()) Time::setTimeScale(0.f);
    // The wait above ended only because this typewriter exists and had finished, so it can be used
    // without a check.
    _LevelUpTypeWritter->TypingCompleted = false;
}

Sequence GamePlayUIController::levelFailSequence() {
    co_await seconds(failedDelay);
    show(levelFailedPanel, true);
    show(GamePlayPanel, false);
    co_await until([this] { return typed(_LevelFailTypeWritter); });
    Time::setTimeScale(0.f);
}

void GamePlayUIController::pointTypewriterAt(Text* label) const {
    if (_TypeWritter) _TypeWritter->_TextLabel = label;
}

void GamePlayUIController::hideEndPanels() const {
    show(PausePanel, false);
    show(levelFailedPanel, false);
    show(levelUpPanel, false);
}
