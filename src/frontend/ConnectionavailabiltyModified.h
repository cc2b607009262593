#pragma once

#include "game/Connectivity.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

// The internet check of the current scene, with its no-network panel.
class ConnectionavailabiltyModified : public engine::Behaviour, public Connectivity {
public:
    static engine::Static<engine::Ref<ConnectionavailabiltyModified>> share;

    engine::Ref<engine::GameObject> NonetworkPanel;

    bool InternetConectionAvailable() const override;
    // The panel holds the game clock until it is closed.
    void ShowNonetworkPanel() override;
    // Also closes the item store's shortage panel when one is connected.
    void CloseNonetworkPanel();

    void awake() override;
};
