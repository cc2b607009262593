#pragma once

#include <array>
#include <string>
#include <string_view>

// Every fixed key the game keeps in the stored settings, spelt exactly as saved
// games hold them (misspellings included: renaming one would orphan progress).
namespace StoredKeys {

// Computed keys are plain concatenations with no separator.
inline std::string joinKey(std::string_view head, std::string_view tail) {
    std::string key;
    key.reserve(head.size() + tail.size());
    key.append(head).append(tail);
    return key;
}

// Cash and level progress.
inline constexpr std::string_view PLAYER_CASH = "PLAYER_CASH";
inline constexpr std::string_view levelTwo = "levelTwo";
inline constexpr std::string_view levelThree = "levelThree";
inline constexpr std::string_view levelFour = "levelFour";
inline constexpr std::string_view levelFive = "levelFive";
inline constexpr std::string_view levelSix = "levelSix";
inline constexpr std::string_view levelSeven = "levelSeven";
inline constexpr std::string_view levelEight = "levelEight";
inline constexpr std::string_view levelNine = "levelNine";
inline constexpr std::string_view levelTen = "levelTen";
inline constexpr std::string_view level = "level";

// Unlock flags of level indices 1 to 9; the first level is always open.
inline constexpr std::array<std::string_view, 9> unlockFlags = {
    levelTwo, levelThree, levelFour, levelFive, levelSix, levelSeven, levelEight, levelNine, levelTen};

// The unlock flag of a 0-based level index; empty for the first level and outside the ten.
inline std::string_view unlockFlagForLevel(int levelIndex) {
    if (levelIndex < 1 || levelIndex > static_cast<int>(unlockFlags.size())) return {};
    return unlockFlags[static_cast<std::size_t>(levelIndex - 1)];
}

// Vehicles: the bare catalogue name is the lock flag; these suffixes follow it directly.
namespace VehicleSuffix {
inline constexpr std::string_view speed = "speed";
inline constexpr std::string_view power = "power";
inline constexpr std::string_view damage = "damage";
inline constexpr std::string_view oneTime = "oneTime";
inline constexpr std::string_view speedUpGradeIndex = "speedUpGradeIndex";
inline constexpr std::string_view powerUpGradeIndex = "powerUpGradeIndex";
inline constexpr std::string_view damageUpGradeIndex = "damageUpGradeIndex";
} // namespace VehicleSuffix

// A vehicle's key: its name and a suffix (or a paint swatch name), no separator.
inline std::string vehicleKey(std::string_view name, std::string_view suffix) { return joinKey(name, suffix); }

inline constexpr std::string_view nextUnlockPlayer = "nextUnlockPlayer";

// First-run guidance.
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view first = "first";

// Settings, consent and menus.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view GDPRPenal = "GDPRPenal";
inline constexpr std::string_view AdmobGdpr = "AdmobGdpr";
inline constexpr std::string_view rate = "rate";
inline constexpr std::string_view ShowLevels = "ShowLevels";
inline constexpr std::string_view GameMode = "GameMode";
inline constexpr std::string_view playerName = "playerName";

// Shooter-mission mode.
inline constexpr std::string_view LevelNumber = "LevelNumber";
inline constexpr std::string_view Difficulty = "Difficulty";
inline constexpr std::string_view EasyLevelUnlock = "EasyLevelUnlock";
inline constexpr std::string_view MediamLevelUnlock = "MediamLevelUnlock";
inline constexpr std::string_view HardLevelUnlock = "HardLevelUnlock";
inline constexpr std::string_view DontRepeate = "DontRepeate";
// The unlock counter of each "Difficulty", easy to hard.
inline constexpr std::array<std::string_view, 3> unlockCounters = {EasyLevelUnlock, MediamLevelUnlock, HardLevelUnlock};
inline constexpr std::string_view SlectedWeaponIndex = "SlectedWeaponIndex";
inline constexpr std::string_view UnlockedWeaponIndex = "UnlockedWeaponIndex";
inline constexpr std::string_view RepeatOnce = "RepeatOnce";
inline constexpr std::string_view WeponIndex = "WeponIndex";
inline constexpr std::string_view TotalScore = "TotalScore";
inline constexpr std::string_view HighScore = "HighScore";
inline constexpr std::string_view HealthBoxes = "HealthBoxes";
inline constexpr std::string_view TotalGernades = "TotalGernades";
inline constexpr std::string_view PlayerLevel1Once = "PlayerLevel1Once";
inline constexpr std::string_view Health = "Health";
inline constexpr std::string_view Gernades = "Gernades";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view SpinTurns = "SpinTurns";

// Weapon ownership: "Weapon_" and the index in decimal digits.
inline constexpr std::string_view weaponPrefix = "Weapon_";
// Written by the store when a locked weapon is shown; note the missing underscore.
inline constexpr std::string_view shownWeaponPrefix = "Weapon";

inline std::string weaponKey(int index) { return joinKey(weaponPrefix, std::to_string(index)); }
inline std::string shownWeaponKey(int index) { return joinKey(shownWeaponPrefix, std::to_string(index)); }

} // namespace StoredKeys
