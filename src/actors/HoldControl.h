#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/PointerDownReceiver.h"

// An on-screen control that is on while a finger presses it.
class HoldControl : public engine::Behaviour, public engine::PointerDownReceiver {
public:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    // A control hidden under the finger must not stay on.
    void onDisable() override;
    virtual void write(bool down) = 0;

private:
    void hold(bool down);
    bool held_ = false;
};
