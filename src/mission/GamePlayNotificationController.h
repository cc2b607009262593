#pragma once

#include "game/TaskHints.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

namespace engine {
class Animator;
class Text;
}

// The shooter's hint panel: the next task's fixed hint, with the mission timer where the
// task is timed, faded in and out by the label's animator.
class GamePlayNotificationController : public engine::Behaviour, public TaskHints {
public:
    static engine::Static<engine::Ref<GamePlayNotificationController>> _instace;

    engine::Ref<engine::GameObject> notificationPanel;
    engine::Ref<engine::Text> _notificationText;
    engine::Ref<engine::Animator> AnimatorComponent;  // on the label, found at start

    void ShowGamePlayNotification() override;
    void HideGamePlayNotification();
    void ShowRunTimeNotification();
    void FadIn();
    void FadOut();

protected:
    void awake() override;
    void start() override;
};
