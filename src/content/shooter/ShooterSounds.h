#pragma once

#include "platform/audio/AudioClip.h"

// The shooter's sound effects, made in code.
namespace ShooterSounds {

engine::AudioClipPtr gunshot();
engine::AudioClipPtr launch();

} // namespace ShooterSounds
