#pragma once

#include <string_view>

// The screen as the bots see and touch it, by object path.
namespace app::BotControls {

bool shown(std::string_view path);
// Through the pointer, as a finger would; false while the control cannot be reached.
bool press(std::string_view path);

} // namespace app::BotControls
