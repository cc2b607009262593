#include "app/bot/ShooterFight.h"

#include "app/bot/ShooterPilot.h"
#include "platform/core/GameObject.h"

namespace app {

engine::Ref<ShooterPilot> ShooterFight::fight(float seconds, std::ostream* narration) {
    engine::Ref<ShooterPilot> pilot = &engine::GameObject::create("Bot").addComponent<ShooterPilot>();
    pilot->narration = narration;
    // Frames, not game time: the end screens stop the game clock.
    const int frames = int(seconds / frameSeconds_);
    for (int frame = 0; frame < frames && pilot && pilot->outcome() == ShooterPilot::Outcome::Playing &&
                        !engine_.quitRequested();
         ++frame)
        engine_.tick(frameSeconds_);
    return pilot;
}

} // namespace app
