#pragma once

#include <filesystem>
#include <string>

namespace content {

// The words the player reads when the saved progress had to be moved aside.
std::string storeNoticeText(const std::filesystem::path& keptAs);

// A band along the bottom of the screen that tells the player, once, that the saved
// progress could not be read and where it was kept. It outlives scene loads, lets
// clicks through and goes after noticeSeconds of game time.
void showStoreNotice(const std::filesystem::path& keptAs);

inline constexpr float noticeSeconds = 12.f;

} // namespace content
