/*
 * Reports whether the platform sees a network, and stops the game clock behind a panel when a
 * caller asks for it. The latest instance to wake takes over the shared reference.
 */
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

// The clock goes back to 1, not to the value it had before the panel opened.
void ConnectionavailabiltyModified::CloseNonetworkPanel() {
    Time::setTimeScale(1.f);
    NonetworkPanel->setActive(false);
    // A video offer of the shortage panel found no network: that offer is over too.
    Seam<ShortagePanel>::call(&ShortagePanel::closeUnsuffienPanel);
}
