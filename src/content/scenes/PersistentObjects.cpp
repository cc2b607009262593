/*
 * Creates the ad manager, the settings controller with its clips and click source, and a separate
 * music object. Both sources are kept from playing on waking, which leaves the start of each sound
 * to the controllers.
 */
#include "content/scenes/PersistentObjects.h"

#include "content/audio/GameSounds.h"
#include "content/scenes/AdManagerObject.h"
#include "frontend/MusicManager.h"
#include "frontend/SettingController.h"
#include "platform/audio/AudioSource.h"

using namespace engine;

namespace content {

void buildPersistentObjects() {
    buildAdManager();
    auto& root = GameObject::create("SettingController");
    auto& controller = root.addComponent<SettingController>();
    controller.MainManueClip = GameSounds::menuMusic();
    controller.victorySound = GameSounds::victoryMusic();
    controller.BgMusicValume = 0.5f;
    controller.ButtonPressClip = GameSounds::buttonClick();
    // The click source is a child of the controller's object, so it lives exactly as long as the
    // controller that plays it.
    auto& click = GameObject::create("ButtonClick", &root.transform()).addComponent<AudioSource>();
    click.playOnAwake = false;
    controller.OnButtonPressSource = &click;

    auto& music = GameObject::create("Music");
    music.tag = "BGMusic";
    music.addComponent<MusicManager>();
    auto& source = music.addComponent<AudioSource>();
    source.clip = GameSounds::menuMusic();
    // The controller starts it once it has applied the stored music choice.
    source.playOnAwake = false;
}

} // namespace content
