#include "frontend/ConnectionavailabiltyModified.h"

#include "game/Seam.h"
#include "game/ShortagePanel.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"

using namespace engine;

Static<Ref<ConnectionavailabiltyModified>> ConnectionavailabiltyModified::share;

void ConnectionavailabiltyModified::awake() {
    share = this;
    Seam<Connectivity>::connect(*this);
}

bool ConnectionavailabiltyModified::InternetConectionAvailable() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void ConnectionavailabiltyModified::ShowNonetworkPanel() {
    Time::setTimeScale(0.f);
    NonetworkPanel->setActive(true);
}

// A video offered on the item store's shortage panel could not be watched: that panel goes too.
void ConnectionavailabiltyModified::CloseNonetworkPanel() {
    Time::setTimeScale(1.f);
    NonetworkPanel->setActive(false);
    Seam<ShortagePanel>::call(&ShortagePanel::closeUnsuffienPanel);
}
