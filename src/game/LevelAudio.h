#pragma once

// The persistent audio controller's calls that level scripts make; the controller
// connects itself through a Seam.
class LevelAudio {
public:
    virtual ~LevelAudio() = default;

    virtual void completeSound() = 0;
    virtual void normalSound() = 0;
    virtual void SoundOnAfterObjective() = 0;
    virtual void SoundOffBeforObjective() = 0;
};
