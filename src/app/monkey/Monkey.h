#pragma once

#include "app/monkey/MonkeyHand.h"
#include "app/monkey/MonkeyWatch.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// A soak of random play (--monkey): random presses and input across whatever scenes the
// game goes to, every frame watched, until the time is up or the first problem shows.
class Monkey {
public:
    Monkey(engine::Engine& engine, std::uint32_t seed, float frameSeconds)
        : engine_(engine), hand_(seed), frameSeconds_(frameSeconds) {}

    // Plays `seconds` of frames from the open scene. 0 when nothing went wrong; 1 at the
    // first problem, which goes to `out` with the time and the scene.
    int play(float seconds, std::ostream& out);

private:
    void noteScene(std::ostream& out);
    int report(const std::string& problem, std::ostream& out) const;

    engine::Engine& engine_;
    MonkeyHand hand_;
    MonkeyWatch watch_;
    float frameSeconds_;
    float playedSeconds_ = 0.f;
    std::string scene_;
    std::set<std::string> scenesSeen_;
    int sceneLoads_ = 0;
};

} // namespace app
