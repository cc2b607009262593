#pragma once

#include <string_view>

// The addresses the game opens in the browser.
namespace content::OutwardLinks {

inline constexpr std::string_view privacyPolicy = "https://flightgame.example.org/privacy";
inline constexpr std::string_view moreGames = "https://flightgame.example.org/games";
inline constexpr std::string_view rating = "https://flightgame.example.org/rate";
inline constexpr std::string_view storePage = "https://flightgame.example.org/store";

} // namespace content::OutwardLinks
