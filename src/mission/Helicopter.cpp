/*
 * Reacts to the player's first touch: the arrow goes, the rotors and sound start, and one task is
 * counted off. HelicopterFlight reads playonce as the sign to lift off.
 */
#include "mission/Helicopter.h"

#include "actors/EnemyCounter.h"
#include "mission/GamePlayNotificationController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

using namespace engine;

void Helicopter::start() { Heli = getComponent<AudioSource>(); }

void Helicopter::onTriggerEnter(Collider& other) {
    // Later touches stop here, so the task is not counted twice.
    if (playonce || !other.compareTag("Player")) return;
    playonce = true;
    if (PointArrow) PointArrow->setActive(false);
    spin(LargePropelar.get(), true);
    spin(SmallPropelar.get(), true);
    if (Heli) Heli->play();
    // Reaching the helicopter is one of the shooter mission's tasks.
    EnemyCounter* counter = EnemyCounter::_instance.get();
    if (!counter) return;
    counter->TaskDec();
    if (counter->TaskLeft != 0) return;
    if (GamePlayNotificationController* hints = GamePlayNotificationController::_instace.get())
        hints->HideGamePlayNotification();
}

void Helicopter::spin(GameObject* rotor, bool on) {
    if (!rotor) return;
    // Switches every behaviour on the rotor object, whatever its type.
    for (Behaviour* spinner : rotor->getComponents<Behaviour>()) spinner->setEnabled(on);
}
