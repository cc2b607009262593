#pragma once

#include "game/ShooterScreens.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/Sequence.h"

#include <vector>

class TypeWritter;
class playerPositionHoldar;

namespace engine {
class Text;
}

// The shooter mission's screens: briefing, pause, won, failed, replay, home and the next
// level with the shooter's level unlock. Won and failed: whichever comes first holds.
class GamePlayUIController : public engine::Behaviour, public ShooterScreens {
public:
    static engine::Static<engine::Ref<GamePlayUIController>> share;

    engine::Ref<engine::GameObject> LoadingPanelBack;
    engine::Ref<engine::GameObject> LoadingPanelCurrent;
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::GameObject> GamePlayPanel;
    engine::Ref<engine::GameObject> levelUpPanel;
    engine::Ref<engine::GameObject> levelFailedPanel;
    std::vector<engine::Ref<engine::GameObject>> LevelUpButtons;
    engine::Ref<engine::GameObject> LevelObjectPanel;
    engine::Ref<engine::Text> LevelObejctiveText;
    engine::Ref<engine::Text> LevelUpText;
    engine::Ref<engine::Text> LevelFailText;
    engine::Ref<engine::GameObject> LevelContainer;
    int LevelNumber = 0;
    bool TimeOut = false;
    bool MineExploded = false;
    bool gernadeKill = false;
    bool LevelUpp = false;
    bool LevelFaill = false;
    engine::Ref<TypeWritter> _TypeWritter;
    // The won and failed panels type their own texts once shown; their sequences wait for them.
    engine::Ref<TypeWritter> _LevelUpTypeWritter;
    engine::Ref<TypeWritter> _LevelFailTypeWritter;
    engine::Ref<playerPositionHoldar> _playerPositionHoldar;

    void PauseBtnClick();
    void ResumeBtnClick();
    void ReplayBtnClick();
    void HomeBtClick();
    void NextLevelButton();
    void ObjectstartBtnClikck();
    void LevelUpMethod() override;
    void LevelFailMethod() override;
    void UnlockNextLevelMethod();

protected:
    void start() override;

private:
    engine::Sequence levelUpSequence();
    engine::Sequence levelFailSequence();
    void pointTypewriterAt(engine::Text* label) const;
    void hideEndPanels() const;
};
