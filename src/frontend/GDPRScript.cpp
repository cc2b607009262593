/*
 * Asks for ad consent, hands the answer to two ad networks and moves on to the splash scene after
 * a short wait. Once an answer is stored, awake hides the panel and takes the same delayed way on
 * without asking.
 */
#include "frontend/GDPRScript.h"

#include "game/StoredKeys.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/adsdk/VideoNetworkSdk.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
constexpr float secondsBeforeSplash = 2.f;
constexpr int splashScene = 1;
} // namespace

void GDPRScript::awake() {
    // A missing key reads as 0, so a first launch returns here and waits for a button.
    if (PlayerPrefs::getInt(StoredKeys::GDPRPenal, 0) != 1) return;
    PrivacyPenal->setActive(false);
    invoke(&GDPRScript::PlayScene, secondsBeforeSplash);
}

void GDPRScript::AcceptGdprButton() { answer(1); }

void GDPRScript::RejectGdprButton() { answer(0); }

void GDPRScript::answer(int consent) {
    AdSdk::current().video().setMetaData("gdpr", "consent", consent == 1 ? "true" : "false");
    // The second network serves nothing until it has the answer.
    AdSdk::current().second().setConsent(consent == 1);
    PlayerPrefs::setInt(StoredKeys::AdmobGdpr, consent);
    // This marks that an answer was given, not which one, so a refusal also keeps the screen away.
    PlayerPrefs::setInt(StoredKeys::GDPRPenal, 1);
    // A crash right after the answer must not bring the screen back.
    PlayerPrefs::save();
    PrivacyPenal->setActive(false);
    invoke(&GDPRScript::PlayScene, secondsBeforeSplash);
}

void GDPRScript::PrivacyLink() { Application::openURL(PrivacyPolicyURL); }

void GDPRScript::PlayScene() { SceneManager::loadScene(splashScene); }
