/*
 * Copies stored settings into dropdowns on waking and writes an option's index back when its
 * handler is called. Sound and music take effect because SettingController reads the same keys
 * every frame. That class takes 0 as on, so the first option of those two dropdowns has to be the
 * on choice.
 */
#include "frontend/SettingPanel.h"

#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Dropdown.h"

using namespace engine;

void SettingPanel::awake() {
    showStored(SoundOnoffDropDown.get(), StoredKeys::Sound);
    showStored(MusicOnOffDropDown.get(), StoredKeys::Music);
    showStored(QualityDropDown.get(), StoredKeys::Quality);
    showStored(DifficultyDropDown.get(), StoredKeys::Difficulty);
}

void SettingPanel::showStored(Dropdown* dropdown, std::string_view key) {
    // A key that was never written shows the first option.
    if (dropdown) dropdown->setValue(PlayerPrefs::getInt(key, 0));
}

void SettingPanel::store(Dropdown* dropdown, std::string_view key) {
    if (!dropdown) return;
    PlayerPrefs::setInt(key, dropdown->value());
    // The value is read back from the store, so the dropdown shows what was kept.
    showStored(dropdown, key);
}

void SettingPanel::SoundIndex() { store(SoundOnoffDropDown.get(), StoredKeys::Sound); }

void SettingPanel::MusicIndex() { store(MusicOnOffDropDown.get(), StoredKeys::Music); }

void SettingPanel::QualityIndex() { store(QualityDropDown.get(), StoredKeys::Quality); }

void SettingPanel::DifficultyIndex() { store(DifficultyDropDown.get(), StoredKeys::Difficulty); }

void SettingPanel::BackBtn() {
    gameObject().setActive(false);
    mainPanel->setActive(true);
}
