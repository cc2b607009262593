#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/Sequence.h"

#include <string>

// A passing message in the shooter's hint panel, shown for five seconds.
class RuntimeNotification : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<RuntimeNotification>> share;

    void ShowRunTimeNotification(const std::string& Notification);
    void HideRunTimeNotification();

protected:
    void awake() override;

private:
    engine::Sequence hideLater();
};
