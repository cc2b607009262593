#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono PCM sound, samples in -1..1. Ours are synthesised in code (AudioSynth).
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Seconds.
    float length() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.f;
    }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
