/*
 * Looks the sound carrier up afresh on every call and stays silent when it has no audio source.
 */
#include "mission/CheckSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace engine;

void playCheckSound() {
    GameObject* carrier = GameObject::findWithTag("checkSound");
    if (!carrier) return;
    if (auto* sound = carrier->getComponent<AudioSource>()) sound->play();
}
