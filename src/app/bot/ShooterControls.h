#pragma once

#include <string_view>

// The shooter scene's screens the bot presses and watches, by object path.
namespace app::ShooterControls {

inline constexpr std::string_view scene = "shooter";

inline constexpr std::string_view briefingOk = "Canvas/Briefing/OkButton";
inline constexpr std::string_view wonPanel = "Canvas/LevelUp";
inline constexpr std::string_view wonButtons = "Canvas/LevelUp/NextButton";
inline constexpr std::string_view failedPanel = "Canvas/LevelFailed";

} // namespace app::ShooterControls
