#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

// The consent screen, shown until the player has answered it once.
class GDPRScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PrivacyPenal;
    std::string PrivacyPolicyURL;

    void AcceptGdprButton();
    void RejectGdprButton();
    void PrivacyLink();
    void PlayScene();

    void awake() override;

private:
    void answer(int consent);
};
