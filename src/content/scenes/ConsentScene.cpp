/*
 * Builds the privacy question: a panel whose buttons accept, reject or open the policy, each
 * calling the consent script. The persistent objects are built first, then the canvas, the script
 * and the panel that needs both.
 */
#include "content/OutwardLinks.h"
#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/PersistentObjects.h"
#include "content/scenes/UiKit.h"
#include "frontend/GDPRScript.h"

#include <string>

using namespace engine;

namespace content {

void buildConsentScene() {
    buildPersistentObjects();
    auto& canvas = UiKit::canvas();
    // Made before the panel because the buttons below bind to it; the panel is then handed back to
    // it.
    auto& script = GameObject::create("GDPR").addComponent<GDPRScript>();
    script.PrivacyPolicyURL = std::string(OutwardLinks::privacyPolicy);

    auto& panel = UiKit::panel(canvas, "PrivacyPanel", {}, {900.f, 520.f});
    script.PrivacyPenal = &panel;
    UiKit::label(panel, "Title", "Your privacy", {0.f, 190.f}, {800.f, 70.f}, 44);
    UiKit::label(panel, "Body",
                 "We use your answer to decide whether the ads you see may be personalised.\n"
                 "You can read how we handle data in our privacy policy.",
                 {0.f, 60.f}, {820.f, 140.f}, 24);
    UiKit::button(panel, "AcceptButton", "Accept", {-170.f, -110.f}, listener(script, &GDPRScript::AcceptGdprButton));
    UiKit::button(panel, "RejectButton", "Reject", {170.f, -110.f}, listener(script, &GDPRScript::RejectGdprButton),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    UiKit::button(panel, "PrivacyButton", "Privacy policy", {0.f, -205.f}, listener(script, &GDPRScript::PrivacyLink),
                  {300.f, 52.f}, UiKit::quietButtonColor);
}

} // namespace content
