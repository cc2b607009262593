#pragma once

#include "actors/LevelFailure.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/Sequence.h"
#include "platform/core/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class player;
class vfxController;

namespace engine {
class AudioSource;
class Camera;
class Canvas;
class Image;
class Text;
}

namespace my {

// Runs a level's screens from the briefing to the exit, and pays, rates and
// unlocks when the level is won.
class GameManager : public engine::Behaviour, public LevelFailure {
public:
    static engine::Static<engine::Ref<GameManager>> instance;
    // The ad sequences the level asks for: its pause, its end screens, and the doubled claim's video.
    static constexpr int pauseSequence = 1;
    static constexpr int levelEndSequence = 2;
    static constexpr int doubleRewardSequence = 3;
    static engine::Static<int> nextUnlockPlayer;  // first vehicle not owned, as last counted

    // Screen states.
    bool IsWithReviveSystem = false;
    engine::Ref<engine::GameObject> pauseMenu, levelFailedMenu, RevivePanel, levelCompleteMenu, objectiveMenu, timesUp;
    engine::Ref<engine::GameObject> restartLoading, shopLoading, startMenuLoading, nextLevelLoading;
    engine::Ref<engine::GameObject> nextBtn, congo;
    int howManyLevels = 0;
    engine::Ref<engine::GameObject> planeControls;
    engine::Ref<engine::AudioSource> coinSound;
    bool coinEnd = false;
    engine::Vector3 heightOffSet;
    float forceStarting = 0.f;

    // Rewards and claim.
    std::shared_ptr<const player> playerData;
    engine::Ref<engine::Text> cashEarn, totalCoin;
    engine::Ref<engine::Text> videoNotice;  // says why a doubled claim was not paid
    engine::Ref<engine::GameObject> levelCompleteButtons, ClaimButtons;
    engine::Ref<engine::GameObject> doubleClaimButton;  // gone once the doubled share is paid
    std::vector<int> levelCash;
    std::vector<std::string> levelNames;  // star key of each level
    engine::Ref<engine::Image> nextPlayerUnlockButton;
    engine::Ref<engine::GameObject> vehicleClaimPanel;
    engine::Ref<vfxController> mvfxController;
    engine::Ref<engine::GameObject> vfxObject;
    engine::Ref<engine::Camera> mainCamera, vfxCamera;
    engine::Ref<engine::Canvas> mainCanvas;
    int currentStarImage = 0, currentStarFx = 0, currentBgFx = 0;

    // Level controller.
    void levelComplete();
    void levelFailed(float timeDelay) override;
    void levelFailed();
    void reviveOfferEnded() override;
    void readForGame();
    void pauseGame();
    void resumeGame();
    void restartGame();
    void timesUpNow();
    void levelFailReward();
    void Revive();
    void nextLevel();
    void GoToShop();
    void backToMain();
    void Home();
    void showLevel();

    // Rewards and claim.
    void cashEarned(int number);
    engine::Sequence UpdateCoinsAmount();
    engine::Sequence UpdateTotalCoinsAmount();
    engine::Sequence UpdateClaimCoinsAmount();
    void unlockLevels(int number);
    void showClaimButtons();
    void claim();
    void claim2XReward();
    // The doubled claim's control: the double is paid once a rewarded video is watched to the end.
    void watchVideoForDoubleReward();
    void showlevelCompleteButtons();
    void canvasSetUp();
    void hideVfxcamera();
    void buttonOn();
    void checkWhichPlayerUnlockNext();
    void checkStars(int level);

    void awake() override;
    void start() override;
    void update() override;

private:
    void showBriefing();
    void leaveLevelForward();
    void freezePlayerAircraft();
    void placeOnSpawnPoint(engine::GameObject& aircraft);
    void startAircraftAgain(engine::GameObject& aircraft);
    int currentLevelCash() const;
    void showNextVehicle(int index);
    void useCamera(const engine::Ref<engine::Camera>& shown, const engine::Ref<engine::Camera>& hidden, bool cameraSpace);

    // A level pays once: a last checkpoint and the objective counter both report the win.
    bool completed_ = false;
    bool doubledPaid_ = false;
};

} // namespace my
