#pragma once

namespace app {

// The longest a command line or a script may play: a day of game time. A slip
// such as "--seconds 1e30" would otherwise keep the game busy for ever.
inline constexpr float maxGameSeconds = 86'400.f;
inline constexpr int maxFrames = 86'400 * 60;  // a day of the headless runner's 1/60 s frames

} // namespace app
