#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace engine {
class Dropdown;
}

// The settings screen's choices; each dropdown's option index is the stored value.
class SettingPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Dropdown> SoundOnoffDropDown, MusicOnOffDropDown, QualityDropDown, DifficultyDropDown;

    void SoundIndex();
    void MusicIndex();
    // Stored only: the controller applies it at the next launch.
    void QualityIndex();
    void DifficultyIndex();
    void BackBtn();

    void awake() override;

private:
    static void showStored(engine::Dropdown* dropdown, std::string_view key);
    static void store(engine::Dropdown* dropdown, std::string_view key);
};
