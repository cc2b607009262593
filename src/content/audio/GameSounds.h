#pragma once

#include "platform/audio/AudioClip.h"

// The game's music and effects, synthesised once and shared.
namespace content::GameSounds {

engine::AudioClipPtr menuMusic();
engine::AudioClipPtr levelMusic();
engine::AudioClipPtr victoryMusic();
engine::AudioClipPtr buttonClick();
engine::AudioClipPtr coinTick();
engine::AudioClipPtr countdownTick();

} // namespace content::GameSounds
