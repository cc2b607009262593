/*
 * Copies the current HP to the slider when TakeDamage is called; it lowers no health itself.
 */
#include "actors/healthManager.h"

#include "actors/DamageManager.h"
#include "platform/ui/Slider.h"

void healthManager::start() { dm = getComponent<DamageManager>(); }

void healthManager::TakeDamage() {
    if (healthSlider && dm) healthSlider->setValue(static_cast<float>(dm->HP));
}
