/*
 * Runs a flight level from briefing to exit by switching menus, the countdown, the time scale and
 * the audio pause. The level opens on the briefing with the countdown stopped, and readForGame
 * sets it going; from there it can pause, fail into a revive offer or the failure menu, or
 * complete. Completion pays the cash and unlocks the next level before the claim buttons appear,
 * and claiming leads on to the next vehicle and the exit buttons. The countdown flag and the time
 * scale are separate, so a transition has to set both where both matter.
 */
#include "game/Guidance.h"
#include "game/LevelAudio.h"
#include "game/Seam.h"
#include "mission/GameManager.h"

#include "mission/CountUp.h"
#include "game/ListEntry.h"
#include "ads/AdBreak.h"
#include "ads/AdManager.h"
#include "game/SceneSwitches.h"
#include "mission/PlayerPositionManager.h"
#include "game/StoredKeys.h"
#include "mission/TimeManager.h"
#include "mission/TruckSwitchManager.h"
#include "game/player.h"
#include "mission/vfxController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/core/math/SaturatingAdd.h"
#include "platform/flight/AeroplaneAudio.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace my {

Static<Ref<GameManager>> GameManager::instance;
Static<int> GameManager::nextUnlockPlayer = 0;

namespace {
constexpr int levelCount = 10;
constexpr float claimButtonsDelay = 2.f;
constexpr int claimHand = 6;

// Levels three, five, seven and nine, once won, offer the rating prompt.
bool asksForRating(int completedLevel) { return completedLevel >= 2 && completedLevel % 2 == 0; }
constexpr float nextVehicleDelay = 2.f;

void setCountdownPaused(bool paused) { TimeManager::isTimerPaused = paused; }
} // namespace

// ---- level controller ----

void GameManager::awake() {
    instance = this;
    // Lets lower layers report a failed level through the seam without knowing this class.
    Seam<LevelFailure>::connect(*this);
    Time::setTimeScale(1.f);
    for (const auto* menu : {&pauseMenu, &levelFailedMenu, &levelCompleteMenu, &objectiveMenu, &RevivePanel})
        setShown(*menu, false);
    // Handed over in awake so that the controller has its star picture and effects before any
    // start method runs.
    if (mvfxController) {
        mvfxController->currentStarImage = currentStarImage;
        mvfxController->currentStarFx = currentStarFx;
        mvfxController->currentBgFx = currentBgFx;
    }
}

void GameManager::start() {
    // The level is 0-based: with howManyLevels at 10, index 9 is the last, and the congratulation
    // replaces the next button.
    const bool lastLevel = PlayerPositionManager::currentLevel >= howManyLevels - 1;
    setShown(nextBtn, !lastLevel);
    setShown(congo, lastLevel);
    // The countdown waits for readForGame, so reading the briefing costs the player no time.
    setCountdownPaused(true);
    coinSound = getComponent<AudioSource>();
    showBriefing();
}

void GameManager::showBriefing() {
    setShown(objectiveMenu, true);
    Seam<LevelAudio>::call(&LevelAudio::SoundOffBeforObjective);
    setShown(planeControls, false);
}

void GameManager::update() {
    // Replays the coin sound every fifth frame while the total is counting up;
    // UpdateTotalCoinsAmount clears coinEnd at its start and sets it at its end.
    if (Time::frameCount() % 5 == 0 && !coinEnd && coinSound) coinSound->play();
}

// Undoes showBriefing step by step and releases the countdown that start stopped.
void GameManager::readForGame() {
    setCountdownPaused(false);
    Seam<LevelAudio>::call(&LevelAudio::SoundOnAfterObjective);
    setShown(planeControls, true);
    setShown(objectiveMenu, false);
    Time::setTimeScale(1.f);
}

// Menu, listener, time scale and countdown are four separate switches, and resumeGame has to put
// back each one set here.
void GameManager::pauseGame() {
    setShown(pauseMenu, true);
    AudioListener::setPause(true);
    Time::setTimeScale(0.f);
    setCountdownPaused(true);
    AdBreak::show(pauseSequence);
}

void GameManager::resumeGame() {
    setShown(pauseMenu, false);
    Time::setTimeScale(1.f);
    AudioListener::setPause(false);
    setCountdownPaused(false);
}

void GameManager::restartGame() { setShown(restartLoading, true); }

void GameManager::timesUpNow() {
    setShown(timesUp, true);
    setCountdownPaused(true);
    Time::setTimeScale(0.f);
}

void GameManager::levelFailed(float timeDelay) {
    // The cast picks the overload without parameters, since the bare name would be ambiguous here.
    invoke(static_cast<void (GameManager::*)()>(&GameManager::levelFailed), timeDelay);
}

void GameManager::levelFailed() {
    // With a revive on offer, the failure menu waits for reviveOfferEnded and no advertising break
    // is requested here.
    if (IsWithReviveSystem) {
        setShown(RevivePanel, true);
    } else {
        setShown(levelFailedMenu, true);
        AdBreak::show(levelEndSequence);
    }
    setCountdownPaused(true);
    // Everything is silenced first, then the test below may lift it. A missing Sound key reads as
    // 0, which means sound on; a time scale of 0, as timesUpNow sets, keeps the silence.
    AudioListener::setPause(true);
    // Effects stay audible only when the player has sound on and the game runs.
    if (PlayerPrefs::getInt(StoredKeys::Sound, 0) == 0 && Time::timeScale() != 0.f) AudioListener::setPause(false);
}

void GameManager::reviveOfferEnded() {
    setShown(RevivePanel, false);
    setShown(levelFailedMenu, true);
}

void GameManager::levelFailReward() {
    Revive();
    setShown(levelFailedMenu, false);
    setShown(RevivePanel, false);
}

// Puts the selected aircraft back on the level's spawn point with its speed slider at 1. Without a
// truck manager or a current aircraft it returns early and leaves the countdown as it was.
void GameManager::Revive() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    if (!trucks) return;
    trucks->switchManager(TruckSwitchManager::SELECTED_TRUCK);
    GameObject* aircraft = trucks->currentTruck.get();
    if (!aircraft) return;
    placeOnSpawnPoint(*aircraft);
    if (auto* controller = aircraft->getComponent<AeroplaneController>(); controller && controller->speedSlider)
        controller->speedSlider->setValue(1.f);
    aircraft->setActive(true);
    // Runs after the aircraft is active again, so the engine sound and the starting push act on a
    // live object.
    startAircraftAgain(*aircraft);
    // The aircraft is back, so the clock runs again: a revived level can still time out.
    setCountdownPaused(false);
}

void GameManager::placeOnSpawnPoint(GameObject& aircraft) {
    PlayerPositionManager* positions = PlayerPositionManager::instance.get();
    // entryAt gives null for a level without a spawn entry, and the aircraft then stays where it
    // is.
    const Ref<GameObject>* spawn =
        positions ? entryAt(positions->playerPositions, PlayerPositionManager::currentLevel) : nullptr;
    if (!spawn || !*spawn) return;
    const Transform& point = (*spawn)->transform();
    aircraft.transform().setPosition(point.position() + heightOffSet);
    aircraft.transform().setRotation(point.rotation());
}

void GameManager::startAircraftAgain(GameObject& aircraft) {
    if (auto* sound = aircraft.getComponent<AeroplaneAudio>()) sound->startUp();
    if (auto* body = aircraft.getComponent<Rigidbody>()) body->addForce(Vector3(0.f, 0.f, 1.f) * forceStarting);
}

void GameManager::levelComplete() {
    // Several triggers may report the same win; the flag keeps the cash from being paid twice.
    if (completed_) return;
    completed_ = true;
    setShown(levelCompleteMenu, true);
    const int level = PlayerPositionManager::currentLevel;
    // Pays before the count-ups start, because the total's target is read from the stored cash:
    // 500 held and 200 earned must count to 700.
    cashEarned(level);
    startCoroutine(UpdateCoinsAmount());
    startCoroutine(UpdateTotalCoinsAmount());
    unlockLevels(level);
    invoke(&GameManager::showClaimButtons, claimButtonsDelay);
    AudioListener::setPause(true);
    setCountdownPaused(true);
    freezePlayerAircraft();
}

void GameManager::freezePlayerAircraft() {
    auto* controller = findObjectOfType<AeroplaneController>();
    if (!controller) return;
    GameObject& aircraft = controller->gameObject();
    // A kinematic body no longer answers to forces or gravity, so the aircraft hangs still behind
    // the menu.
    if (auto* body = aircraft.getComponent<Rigidbody>()) body->setKinematic(true);
    for (AudioSource* source : aircraft.getComponents<AudioSource>()) source->setEnabled(false);
}

void GameManager::nextLevel() {
    setShown(levelCompleteMenu, false);
    // The time scale outlives a scene, so it is put back to 1 before leaving.
    Time::setTimeScale(1.f);
    leaveLevelForward();
    Seam<LevelAudio>::call(&LevelAudio::normalSound);
    setShown(nextLevelLoading, true);
}

void GameManager::GoToShop() {
    hideGuidanceHand();
    setShown(levelCompleteMenu, false);
    Time::setTimeScale(1.f);
    leaveLevelForward();
    setShown(shopLoading, true);
    Seam<LevelAudio>::call(&LevelAudio::normalSound);
}

// Both forward exits repeat the completion's unlock and move on one level.
void GameManager::leaveLevelForward() {
    // Must come before the increment, since unlockLevels expects the level just won. Repeating it
    // only rewrites the same stored values.
    unlockLevels(PlayerPositionManager::currentLevel);
    ++PlayerPositionManager::currentLevel;
}

void GameManager::backToMain() {
    setShown(startMenuLoading, true);
    Seam<LevelAudio>::call(&LevelAudio::normalSound);
}

void GameManager::Home() { backToMain(); }

void GameManager::showLevel() {
    if (PlayerPositionManager::instance)
        PlayerPositionManager::instance->showHideLevelItems(PlayerPositionManager::currentLevel);
}

// ---- rewards and claim ----

void GameManager::cashEarned(int number) {
    const int cash = PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0);
    // Levels outside the ten pay nothing, and entryAt below covers a cash list shorter than that.
    // saturatingAdd holds the sum at the integer limit instead of letting it overflow.
    if (number < 0 || number >= levelCount) return;
    if (const int* pay = entryAt(levelCash, number))
        PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, saturatingAdd(cash, *pay));
}

int GameManager::currentLevelCash() const {
    const int* pay = entryAt(levelCash, PlayerPositionManager::currentLevel);
    return pay ? *pay : 0;
}

Sequence GameManager::UpdateCoinsAmount() { return countUp(cashEarn, currentLevelCash()); }

// Shows both shares together: a level paying 200 counts up to 400, the first share having been
// paid by levelComplete.
Sequence GameManager::UpdateClaimCoinsAmount() { return countUp(cashEarn, 2 * currentLevelCash()); }

Sequence GameManager::UpdateTotalCoinsAmount() {
    coinEnd = false;
    // The target is fixed when the count begins, so cash paid later would not appear in it.
    co_await countUp(totalCoin, PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0));
    coinEnd = true;
}

void GameManager::unlockLevels(int number) {
    // Takes the 0-based level just won. Winning index 2 sets the flag of index 3, levelFour,
    // stores 3 under level and asks for a rating. Winning index 9 yields no flag, so nothing is
    // stored.
    const int unlocked = number + 1;
    const std::string_view flag = StoredKeys::unlockFlagForLevel(unlocked);
    if (flag.empty()) return;
    PlayerPrefs::setInt(flag, 1);
    PlayerPrefs::setInt(StoredKeys::level, unlocked);
    if (asksForRating(number))
        if (AdManager* ads = AdManager::Instance()) ads->rateUs();
}

void GameManager::showClaimButtons() {
    setShown(ClaimButtons, true);
    requestGuidanceHand(claimHand, 0.f);
}

void GameManager::claim() {
    showlevelCompleteButtons();
    hideGuidanceHand();
    // Records the first claim as the end of the guided part.
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
}

void GameManager::watchVideoForDoubleReward() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    setLabel(videoNotice, "");
    // The callback holds a Ref rather than a bare this, so a video that ends after the scene is
    // gone does nothing. Only a finished video pays; the other results just set a notice.
    ads->ShowRewardedSequence(doubleRewardSequence, *this, [self = Ref<GameManager>(this)](RewardedResult result) {
        if (!self) return;
        if (result == RewardedResult::Finished) return self->claim2XReward();
        setLabel(self->videoNotice, result == RewardedResult::NotShown ? "No video right now: try again in a moment"
                                                                        : "Watch the video to the end to double it");
    });
}

// Pays the second share before the count-ups fix their targets, once per completed level.
void GameManager::claim2XReward() {
    // Refuses a reward before completion and a second one after it, however often the callback
    // arrives.
    if (!completed_ || doubledPaid_) return;
    doubledPaid_ = true;
    TimeManager::updatePlayerCash(currentLevelCash());
    setShown(doubleClaimButton, false);
    startCoroutine(UpdateClaimCoinsAmount());
    startCoroutine(UpdateTotalCoinsAmount());
    setShown(ClaimButtons, true);
}

void GameManager::showlevelCompleteButtons() {
    totalCoin->gameObject().setActive(false);
    cashEarn->gameObject().setActive(false);
    canvasSetUp();
    // The effect camera chosen by canvasSetUp stays on for these two seconds, since
    // checkWhichPlayerUnlockNext ends by switching back to the main one.
    invoke(&GameManager::checkWhichPlayerUnlockNext, nextVehicleDelay);
    invoke(&GameManager::buttonOn, 0.f);
}

// The effect camera draws the interface so the star effects appear over it.
void GameManager::canvasSetUp() { useCamera(vfxCamera, mainCamera, true); }

void GameManager::hideVfxcamera() { useCamera(mainCamera, vfxCamera, false); }

void GameManager::useCamera(const Ref<Camera>& shown, const Ref<Camera>& hidden, bool cameraSpace) {
    // The old camera goes off before the new one comes on, so the two are not active together.
    if (hidden) hidden->gameObject().setActive(false);
    if (mainCanvas) {
        mainCanvas->renderMode = cameraSpace ? Canvas::RenderMode::ScreenSpaceCamera : Canvas::RenderMode::ScreenSpaceOverlay;
        mainCanvas->worldCamera = shown;
    }
    if (shown) shown->gameObject().setActive(true);
}

void GameManager::buttonOn() {
    setShown(levelCompleteButtons, true);
    AdBreak::show(levelEndSequence);
}

void GameManager::checkWhichPlayerUnlockNext() {
    if (playerData) {
        const auto& names = playerData->playerNames;
        // Walks the catalogue while the flags read 1, each pass replacing the vehicle shown
        // before. Flags 1, 1, 0 show index 1, then 2, and stop there. The bound on i + 1 keeps the
        // next index inside the list, and a first flag other than 1 shows nothing.
        for (int i = 0; i + 1 < static_cast<int>(names.size()) && PlayerPrefs::getInt(names[size_t(i)], 0) == 1;)
            showNextVehicle(++i);
    }
    hideVfxcamera();
}

void GameManager::showNextVehicle(int index) {
    nextUnlockPlayer = index;
    if (nextPlayerUnlockButton)
        if (const SpritePtr* picture = entryAt(playerData->playerUnlockImages, index))
            nextPlayerUnlockButton->sprite = *picture;
    PlayerPrefs::setInt(StoredKeys::nextUnlockPlayer, index);
    const int* price = entryAt(playerData->playerPrice, index);
    // The claim panel opens only when the stored cash covers the price; a vehicle without a price
    // entry keeps it closed.
    setShown(vehicleClaimPanel, price && PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0) >= *price);
}

void GameManager::checkStars(int level) {
    if (!TimeManager::instance) return;
    const int stars = TimeManager::instance->givingStars();
    const std::string* starKey = entryAt(levelNames, level);
    const int stored = starKey ? PlayerPrefs::getInt(*starKey, 0) : 0;
    // Despite its name, currentLevel receives the star count here, and it has to be set before
    // PlayStarFX runs.
    mvfxController->currentLevel = stars;
    // A three-star result is kept for good; anything else takes the latest flight.
    if (starKey && stored != 3) PlayerPrefs::setInt(*starKey, stars);
    // Switched on first so that the effects play on an active object.
    setShown(vfxObject, true);
    mvfxController->PlayStarFX();
}

} // namespace my
