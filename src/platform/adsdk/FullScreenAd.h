#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Gui;
class Text;

// A full-screen ad on show: counts down on unscaled time (it also shows over a
// paused game), then offers its close control or, with nobody to press it,
// closes by itself.
class FullScreenAd : public Behaviour {
public:
    std::string what;  // for the log
    float secondsLeft = 5.f;
    bool closesOnItsOwn = true;
    Ref<Text> countdown;
    Ref<GameObject> closeControl;
    std::function<void()> closed;

    void start() override;
    void update() override;
    // Drawn over the canvases, the HUD would show through; the ad hides it.
    void onGui(Gui& gui) override;
    void close();

private:
    bool closing_ = false;
};

} // namespace engine
