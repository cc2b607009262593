/*
 * Puts a caller's text into the panel owned by GamePlayNotificationController and leaves a
 * coroutine behind to close it. With no panel in the scene, both showing and hiding do nothing.
 */
#include "mission/RuntimeNotification.h"

#include "mission/GamePlayNotificationController.h"
#include "platform/ui/Text.h"

using namespace engine;

Static<Ref<RuntimeNotification>> RuntimeNotification::share;

namespace {
constexpr float shownSeconds = 5.f;
} // namespace

void RuntimeNotification::awake() { share = this; }

void RuntimeNotification::ShowRunTimeNotification(const std::string& Notification) {
    GamePlayNotificationController* panel = GamePlayNotificationController::_instace.get();
    if (!panel) return;
    panel->ShowRunTimeNotification();
    if (panel->_notificationText) panel->_notificationText->text = Notification;
    startCoroutine(hideLater());
}

void RuntimeNotification::HideRunTimeNotification() {
    if (GamePlayNotificationController* panel = GamePlayNotificationController::_instace.get())
        panel->HideGamePlayNotification();
}

// Goes through HideRunTimeNotification so that the panel is looked up again after the wait: it may
// be gone by then.
Sequence RuntimeNotification::hideLater() {
    co_await seconds(shownSeconds);
    HideRunTimeNotification();
}
