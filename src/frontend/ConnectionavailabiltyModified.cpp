#include "frontend/ConnectionavailabiltyModified.h"

#include "platform/core/Application.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"

using namespace engine;

Ref<ConnectionavailabiltyModified> ConnectionavailabiltyModified::share;

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { ConnectionavailabiltyModified::share = nullptr; });
} // namespace

void ConnectionavailabiltyModified::awake() { share = this; }

bool ConnectionavailabiltyModified::InternetConectionAvailable() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void ConnectionavailabiltyModified::ShowNonetworkPanel() {
    Time::setTimeScale(0.f);
    if (NonetworkPanel) NonetworkPanel->setActive(true);
}

void ConnectionavailabiltyModified::CloseNonetworkPanel() {
    Time::setTimeScale(1.f);
    if (NonetworkPanel) NonetworkPanel->setActive(false);
}
