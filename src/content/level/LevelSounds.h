#pragma once

#include "platform/audio/AudioClip.h"

// The level's own effects, synthesised; the shared ones are in GameSounds.
namespace LevelSounds {

engine::AudioClipPtr checkpointChime();

} // namespace LevelSounds
