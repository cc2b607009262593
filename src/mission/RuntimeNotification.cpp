#include "mission/RuntimeNotification.h"

#include "mission/GamePlayNotificationController.h"
#include "platform/core/Statics.h"
#include "platform/ui/Text.h"

using namespace engine;

Ref<RuntimeNotification> RuntimeNotification::share;

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { RuntimeNotification::share = nullptr; });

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

Sequence RuntimeNotification::hideLater() {
    co_await seconds(shownSeconds);
    HideRunTimeNotification();
}
