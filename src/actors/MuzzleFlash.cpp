/*
 * Shows the flash and plays the report on a shot, then hides the flash by the game clock.
 */
#include "actors/MuzzleFlash.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

void MuzzleFlash::fire() {
    if (flash) flash->setActive(true);
    // Firing again before this time puts the hiding off.
    hideAt_ = Time::time() + shownSeconds;
    if (report) AudioSource::playClipAtPoint(report, transform().position(), 0.8f);
}

void MuzzleFlash::update() {
    if (flash && flash->activeSelf() && Time::time() >= hideAt_) flash->setActive(false);
}
