#pragma once

#include "platform/audio/AudioClip.h"

// The level's short effects, synthesised.
namespace LevelSounds {

engine::AudioClipPtr coinTick();
engine::AudioClipPtr clockTick();
engine::AudioClipPtr checkpointChime();

} // namespace LevelSounds
