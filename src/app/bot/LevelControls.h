#pragma once

#include <string_view>

// The level scene's controls and screens the bot presses and watches, by object path.
namespace app::LevelControls {

inline constexpr std::string_view scene = "level";

inline constexpr std::string_view briefingOk = "Canvas/ObjectiveMenu/OkButton";
inline constexpr std::string_view completeMenu = "Canvas/CompleteMenu";
inline constexpr std::string_view claim = "Canvas/CompleteMenu/ClaimButtons/ClaimButton";
inline constexpr std::string_view completeButtons = "Canvas/CompleteMenu/Buttons";
inline constexpr std::string_view failedMenu = "Canvas/FailedMenu";
inline constexpr std::string_view revivePanel = "Canvas/RevivePanel";
inline constexpr std::string_view timesUp = "Canvas/TimesUp";
// The first flight's hand over the fire control: the aircraft hangs still until its target is shot.
inline constexpr std::string_view fireHand = "Canvas/PlaneControls/FireButton/Hand5";
// The rating prompt the first unlocked level brings up, and its way out.
inline constexpr std::string_view ratingPrompt = "AdManager/RateUsPanel";
inline constexpr std::string_view ratingLater = "AdManager/RateUsPanel/LaterButton";

} // namespace app::LevelControls
