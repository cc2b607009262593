/*
 * Plays the game with random-looking input for a set time and stops at the first problem. Each
 * frame notes the scene, lets the hand act, ticks the engine, then checks for an unexpected quit
 * and asks the watch for trouble. The result is 0 after a full run, else 1.
 */
#include "app/monkey/Monkey.h"

#include "platform/core/Engine.h"

#include <iomanip>

namespace app {

namespace {
constexpr int clean = 0;
constexpr int problemFound = 1;
} // namespace

int Monkey::play(float seconds, std::ostream& out) {
    // Part frames are dropped: 1 s at 0.3 s a frame plays 3 frames.
    const auto frames = static_cast<long long>(seconds / frameSeconds_);
    for (long long frame = 0; frame < frames; ++frame) {
        noteScene(out);
        hand_.fidget(engine_);
        engine_.tick(frameSeconds_);
        playedSeconds_ += frameSeconds_;
        if (engine_.quitRequested()) return report("the game quit without a quit control", out);
        if (const auto problem = watch_.check()) return report(*problem, out);
    }
    out << "monkey: " << std::fixed << std::setprecision(0) << playedSeconds_ << " s, " << hand_.presses()
        << " presses, " << sceneLoads_ << " scene loads, no problem found; scenes:";
    for (const std::string& scene : scenesSeen_) out << ' ' << scene;
    out << '\n';
    return clean;
}

void Monkey::noteScene(std::ostream& out) {
    const std::string& now = engine_.activeScene().name();
    // Scenes are told apart by name, so reloading the same one is not counted.
    if (now == scene_) return;
    scene_ = now;
    scenesSeen_.insert(now);
    ++sceneLoads_;
    // std::endl flushes, so the scene's name is already out if the next frame crashes.
    out << "monkey: " << std::fixed << std::setprecision(1) << playedSeconds_ << " s: scene " << now << std::endl;
}

int Monkey::report(const std::string& problem, std::ostream& out) const {
    out << "monkey: problem after " << std::fixed << std::setprecision(1) << playedSeconds_ << " s in " << scene_
        << ": " << problem << '\n';
    return problemFound;
}

} // namespace app
