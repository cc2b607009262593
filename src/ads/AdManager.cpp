/*
 * Chooses and shows ads from several networks and tells the asking screen how a rewarded video
 * ended. A request enters at ShowSequence, which picks the turn's source, moves the rotation on
 * and tries failOver when showAdNetwork returns false. ShowRewardedSequence wraps that call: the
 * show methods for rewarded videos set rewardedHandedOver_, and a later network callback answers
 * through answerAsker. awake has to run before start, since it sets the rewardBasedVideo pointer
 * that start uses. Full-screen ads of the second network move from a loading slot to a shown slot,
 * so the next load leaves the one on screen alone.
 */
#include "ads/AdManager.h"

#include "game/StoredKeys.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/RewardBasedVideoAd.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/adsdk/VideoNetworkSdk.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>

using namespace engine;

Static<Ref<AdManager>> AdManager::_instance;

namespace {

constexpr float netTwoFirstLoadDelay = 2.f;
constexpr float netTwoReloadDelay = 5.f;
constexpr std::string_view rewardedZone = "rewardedVideo";
constexpr float customBannerX = 0.f, customBannerY = 100.f;

VideoNetworkSdk& videoNetwork() { return AdSdk::current().video(); }

const char* positionName(SecondNetworkAdPosition position) {
    switch (position) {
    case SecondNetworkAdPosition::Custom: return "CUSTOM";
    case SecondNetworkAdPosition::Top: return "TOP";
    case SecondNetworkAdPosition::Bottom: return "BOTTOM";
    }
    return "";
}

} // namespace

// ---- creation and first frame ----

void AdManager::awake() {
    // Instance may have claimed this very object before awake ran; it then passes both branches
    // and is kept. Only a different object in _instance makes this one the extra copy.
    if (!_instance) {
        _instance = this;
        initialize();
        persist();
    } else if (_instance.get() != this) {
        destroy(gameObject());
    }
    rewardBasedVideo = &RewardBasedVideoAd::instance();
}

void AdManager::start() {
    // A copy that came with a later scene is on its way out.
    if (gameObject().destroyPending()) return;
    Log::info(std::string("currentAdViewPosition  ::  ") + positionName(currentAdViewPosition));
    // awake has normally done this already, and initialize then stops at its flag.
    _instance = this;
    initialize();
    persist();
    // The full-screen ads wait two seconds from here, while NetTwoinitlization below asks for the
    // banner at once.
    invoke(&AdManager::LoadNetTwoInterstitial, netTwoFirstLoadDelay);
    invoke(&AdManager::LoadNetTwoRewardedVideo, netTwoFirstLoadDelay);
    NetTwoinitlization();
    RequestRewardBasedVideo();
    // The video object is shared and not owned by the manager, so its handlers hold a Ref and
    // check it instead of relying on a bare this.
    rewardBasedVideo->events().onAdRewarded.subscribe([self = Ref<AdManager>(this)](const Reward&) {
        if (self) self->HandleRewardBasedVideoRewarded();
    });
    rewardBasedVideo->events().onAdClosed.subscribe([self = Ref<AdManager>(this)] {
        if (self) self->HandleRewardBasedVideoClosed();
    });
    releaseDate = DateTime::fromDate(Year, Month, Day);
    for (AdNetwork source : prepareAhead) initAdNetwork(source);
}

void AdManager::persist() { dontDestroyOnLoad(gameObject()); }

// Copies the configured ids into the working ones a single time. Later calls stop at the flag, so
// a working id changed in the meantime is not overwritten.
void AdManager::initialize() {
    Log::info("initialize called...");
    if (initialized) return;
    netOneBannerID = aSNetOneBannerID;
    netOneBannerID02 = aSNetOneBannerID02;
    netOneInterstitialID = aSNetOneInterstitialID;
    videoAdsID = aSVideoAdsID;
    initialized = true;
}

// Can be called before the manager's awake: it then searches the scene, claims what it finds and
// fills in the ids. The result is null when no manager exists, so callers have to check it.
AdManager* AdManager::Instance() {
    if (!_instance) {
        if (AdManager* found = findObjectOfType<AdManager>()) {
            _instance = found;
            found->persist();
        }
    }
    if (_instance) _instance->initialize();
    return _instance.get();
}

// The handlers of these ads hold a bare this, so the ads must not outlive the manager.
void AdManager::onDestroy() {
    interstitialAd.reset();
    rewardedVideoAd.reset();
    shownInterstitial_.reset();
    shownRewardedVideo_.reset();
}

// ---- gate and sequences ----

bool AdManager::ShowAdsForTimeCheck() const { return releaseDate <= DateTime::now(); }

void AdManager::ShowSequence(int sequenceId) {
    // The size is converted to int before the subtraction. With an empty list the limit is -1 and
    // id 0 is refused; in unsigned arithmetic it would wrap to a huge number and let id 0 through.
    if (sequenceId < 0 || sequenceId > int(adSequences.size()) - 1) return;
    currentSeqNum = sequenceId;
    AdSequence& sequence = adSequences[size_t(sequenceId)];
    // Read before the rotation moves on, so this is the source for the present turn. The list
    // needs at least one entry, both here and for the remainder below.
    const AdNetwork current = sequence.adSequence[size_t(sequence.Count())];
    // The swallowed first request leaves the rotation where it was, so the second request gets the
    // first entry. IsFirst clears its mark when read, and it is read only if skipFirst is set.
    if (sequence.skipFirst && sequence.IsFirst()) return;
    // Wraps at the end of the list: with three entries, count 2 becomes (2 + 1) % 3 = 0. The turn
    // is used up even if its source turns out to have nothing ready.
    sequence.Count((sequence.Count() + 1) % int(sequence.adSequence.size()));
    Log::info(std::to_string(sequence.Count()));
    Log::info(adNetworkName(current));
    // A fail-over equal to the current source is not tried a second time. The result of the
    // fail-over itself is not looked at, so the chain ends after one step.
    if (!showAdNetwork(current) && current != sequence.failOver) showAdNetwork(sequence.failOver);
}

// Stores the asker first, because a network callback could arrive while the sequence is still
// running. A new request replaces an asker that is still waiting, and the replaced one gets no
// answer.
void AdManager::ShowRewardedSequence(int sequenceId, Behaviour& asker, std::function<void(RewardedResult)> done) {
    asker_ = &asker;
    askerDone_ = std::move(done);
    rewardedHandedOver_ = false;
    ShowSequence(sequenceId);
    // The flag is set only by the show methods for rewarded videos. A skipped first request, an id
    // out of range or a sequence that ends in an interstitial therefore answers NotShown at once.
    if (!rewardedHandedOver_) answerAsker(RewardedResult::NotShown);
}

// Answers at most once per request. Both members are emptied before the callback runs, so the
// callback can start a new rewarded request without having it wiped afterwards. A second result
// for the same video finds no callback and does nothing.
void AdManager::answerAsker(RewardedResult result) {
    auto done = std::move(askerDone_);
    askerDone_ = nullptr;
    const bool askerLives = bool(asker_);
    asker_ = nullptr;
    if (done && askerLives) done(result);
}

void AdManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
    if (current != failOver) showAdNetwork(failOver);
}

void AdManager::ShowDefaultFailover(AdNetwork current) {
    // The negative check comes first, because a negative number cast to size_t would become a very
    // large index.
    if (currentSeqNum < 0 || size_t(currentSeqNum) >= adSequences.size()) return;
    ShowFailover(current, adSequences[size_t(currentSeqNum)].failOver);
}

// False means that nothing was ready and makes ShowSequence turn to the fail-over. EMPTY ends in
// true, so an empty turn stays empty instead of being filled by the fail-over.
bool AdManager::showAdNetwork(AdNetwork currNetwork) {
    switch (currNetwork) {
    case AdNetwork::NETONEINTERSTITIAL: return ShowNetOneInterstitial();
    case AdNetwork::VIDEOADS: return ShowVideoAds();
    case AdNetwork::NETTWOINTERSTITIAL: return ShowNetTwoInterstitial();
    case AdNetwork::NETONEREWARDEDVIDEO: return ShowNetOneRewardedVideo();
    case AdNetwork::VIDEOADSREWARDEDVIDEO: return ShowVideoRewardedVideo(std::string(rewardedZone));
    case AdNetwork::NETTWOREWARDEDVIDEO: return ShowNetTwoRewardedVideo();
    case AdNetwork::EMPTY: break;
    }
    return true;
}

// ---- showing per network ----

bool AdManager::ShowNetOneInterstitial() {
    // Without preparation the first call only starts the loading here, so it will often return
    // false and leave the turn to the fail-over.
    initializeNetOneInterstitial();
    return netOneAdapter.ShowInterstitial();
}

void AdManager::initializeNetOneInterstitial() {
    // One request from here is enough: the adapter itself loads the next interstitial after a
    // close or a failure.
    if (initNetOneInterstitial) return;
    netOneAdapter.RequestInterstitial(netOneInterstitialID);
    initNetOneInterstitial = true;
}

bool AdManager::ShowVideoAds() {
    initializeVideoAds();
    // Readiness is asked after the initialization above, which may just have begun; in that case
    // the turn goes to the fail-over.
    if (!videoNetwork().isSupported() || !videoNetwork().isReady()) return false;
    videoNetwork().show();
    return true;
}

void AdManager::initializeVideoAds() {
    // Can be called repeatedly, since a network that is already initialized is left alone.
    if (videoNetwork().isSupported() && !videoNetwork().isInitialized()) videoNetwork().initialize(videoAdsID);
}

bool AdManager::ShowVideoRewardedVideo(const std::string& zone) {
    // The result arrives after this method has returned, so the handler checks through a Ref that
    // the manager still exists.
    ShowOptions options{[self = Ref<AdManager>(this)](ShowResult result) {
        if (self) self->AdCallbackhandler(result);
    }};
    if (!videoNetwork().isReady(zone)) return false;
    videoNetwork().show(zone, std::move(options));
    // Tells ShowRewardedSequence to wait for AdCallbackhandler instead of answering NotShown.
    rewardedHandedOver_ = true;
    return true;
}

bool AdManager::ShowNetOneRewardedVideo() {
    if (rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        rewardedHandedOver_ = true;
        return true;
    }
    // Nothing was loaded, so this turn fails, but the request gives a later turn a video to show.
    RequestRewardBasedVideo();
    return false;
}

void AdManager::RequestRewardBasedVideo() { rewardBasedVideo->loadAd(AdRequest{}, aSNetOneRewardedID); }

// ---- banners ----

void AdManager::ShowBanner() {
    // Requesting again would tear down the visible banner and build a new one, so a repeated call
    // stops here.
    if (isShowingBanner) return;
    netOneAdapter.RequestBanner(netOneBannerID, AdSize::banner(), netOneBannerPosition);
    netOneAdapter.bannerView->show();
    isShowingBanner = true;
}

void AdManager::HideBanner() {
    // Hiding keeps the view object but clears the flag, so the next ShowBanner builds a fresh view
    // rather than showing this one again.
    if (!netOneAdapter.bannerView) return;
    netOneAdapter.bannerView->hide();
    isShowingBanner = false;
}

void AdManager::ShowBanner02() {
    if (isShowingBanner02) return;
    netOneAdapter.RequestBanner02(netOneBannerID02, AdSize::banner(), netOneBannerPosition02);
    netOneAdapter.bannerView02->show();
    isShowingBanner02 = true;
}

void AdManager::HideBanner02() {
    if (!netOneAdapter.bannerView02) return;
    netOneAdapter.bannerView02->hide();
    isShowingBanner02 = false;
}

void AdManager::ShowNetOneBannerRectangle() {
    if (isShowingRectangle) return;
    // The rectangle takes its id straight from the configured field; unlike the two other banners
    // it has no working copy made by initialize.
    netOneAdapter.RequestBannerRectangle(aSNetOneRectangleBannerID, AdSize::mediumRectangle(),
                                         netOneBannerRectanglePosition);
    netOneAdapter.bannerViewRectangle->show();
    isShowingRectangle = true;
}

void AdManager::HideNetOneBannerRectangle() {
    if (!netOneAdapter.bannerViewRectangle) return;
    netOneAdapter.bannerViewRectangle->hide();
    isShowingRectangle = false;
}

// ---- rewarded results ----

void AdManager::AdCallbackhandler(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
        Time::setTimeScale(1.f);
        Log::info("I swear this has never happened to me before");
        answerAsker(RewardedResult::Failed);
        break;
    case ShowResult::Skipped:
        Time::setTimeScale(1.f);
        Log::info("Ad skipped. Son, I am dissapointed in you");
        answerAsker(RewardedResult::Skipped);
        break;
    case ShowResult::Finished:
        // The pending flags are cleared before the asker is told, so its callback already sees
        // them at 0. The time scale is left to RewardedAdReward, which sets it when it finds a
        // flag at 1.
        RewardedAdReward();
        Log::info("Ad Finished. Rewarding player...");
        answerAsker(RewardedResult::Finished);
        break;
    }
}

// Answering here empties the callback, so the close event that follows cannot turn Finished into
// Skipped.
void AdManager::HandleRewardBasedVideoRewarded() {
    RewardedAdReward();
    answerAsker(RewardedResult::Finished);
}

void AdManager::HandleRewardBasedVideoClosed() {
    // A closed video is used up, so the next one is requested straight away.
    RequestRewardBasedVideo();
    Time::setTimeScale(1.f);
    // Closed without the reward event: watched only in part.
    answerAsker(RewardedResult::Skipped);
}

// Each flag works as a pending request: 1 is set back to 0 and other values stay as they are. If
// two flags are at 1, both are cleared in the same call. Only flags and the time scale change
// here, no balance.
void AdManager::RewardedAdReward() {
    static constexpr std::array<std::string_view, 4> flags{StoredKeys::Gernades, StoredKeys::Health, StoredKeys::Coins,
                                                            StoredKeys::SpinTurns};
    for (std::string_view flag : flags) {
        if (PlayerPrefs::getInt(flag, 0) != 1) continue;
        PlayerPrefs::setInt(flag, 0);
        Time::setTimeScale(1.f);
        if (flag == StoredKeys::Gernades) Log::info("Code in  Grenades");
    }
}

bool AdManager::IsRewardedReady() const {
    // The pointer is null until awake has run, hence the check. A loaded rewarded video of the
    // second network does not count here.
    return videoNetwork().isReady(rewardedZone) || (rewardBasedVideo && rewardBasedVideo->isLoaded());
}

// Prepares a source without showing it. The two video entries share one initialization, because
// they belong to the same network.
void AdManager::initAdNetwork(AdNetwork adNetwork) {
    switch (adNetwork) {
    case AdNetwork::NETONEINTERSTITIAL: initializeNetOneInterstitial(); break;
    case AdNetwork::VIDEOADS:
    case AdNetwork::VIDEOADSREWARDEDVIDEO: initializeVideoAds(); break;
    case AdNetwork::NETTWOINTERSTITIAL: LoadNetTwoInterstitial(); break;
    case AdNetwork::NETONEREWARDEDVIDEO: RequestRewardBasedVideo(); break;
    case AdNetwork::NETTWOREWARDEDVIDEO: LoadNetTwoRewardedVideo(); break;
    case AdNetwork::EMPTY: break;
    }
}

// ---- panels ----

void AdManager::setChildActive(size_t index) {
    Transform& self = gameObject().transform();
    // A panel missing from the hierarchy is passed over: with two children, index 2 does nothing.
    if (int(index) < self.childCount()) self.getChild(int(index)).gameObject().setActive(true);
}

void AdManager::rateUs() {
    // Opens the panel only while the stored value is 0 or absent; rateUsButton opens it
    // regardless.
    if (PlayerPrefs::getInt(StoredKeys::rate, 0) == 0) setChildActive(1);
}

void AdManager::rateUsButton() { setChildActive(1); }

void AdManager::showRewardWheel() { setChildActive(2); }

// ---- second network ----

void AdManager::NetTwoinitlization() {
    SecondNetworkSdk& sdk = AdSdk::current().second();
    sdk.initialize();
    // The network keeps the player's consent answer from an earlier run.
    if (PlayerPrefs::hasKey(StoredKeys::AdmobGdpr)) sdk.setConsent(PlayerPrefs::getInt(StoredKeys::AdmobGdpr, 0) == 1);
    // Comes last so that a stored consent answer is already set when the first ad of this network
    // loads.
    ShowNetTwoBanner();
}

void AdManager::LoadNetTwoInterstitial() {
    // The one it replaces goes first; one on screen is kept apart until it closes.
    interstitialAd.reset();
    // Stays false until the new ad reports that it has loaded, which keeps ShowNetTwoInterstitial
    // from showing a half-loaded one.
    isLoaded = false;
    interstitialAd = std::make_unique<SecondNetworkFullScreenAd>(NetTwoInterstitialID,
                                                                SecondNetworkFullScreenAd::Kind::Interstitial);
    interstitialAd->registerWith(gameObject());
    // The handlers are attached before the load starts, so that an early event is not missed.
    subscribeNetTwoInterstitial();
    interstitialAd->load();
}

void AdManager::subscribeNetTwoInterstitial() {
    SecondNetworkAd& events = interstitialAd->events();
    events.onLoaded.subscribe([this] {
        Log::info("Interstitial ad loaded.");
        isLoaded = true;
        didClose = false;
    });
    events.onFailed.subscribe([](const std::string& e) { Log::info("Interstitial ad failed to load with error: " + e); });
    events.onImpression.subscribe([] { Log::info("Interstitial ad logged impression."); });
    events.onClicked.subscribe([] { Log::info("Interstitial ad clicked."); });
    events.onClosed.subscribe([this] {
        Log::info("Interstitial ad did close.");
        didClose = true;
        shownInterstitial_.reset();
    });
    events.onActivityDestroyed.subscribe([this] {
        // After a normal close there is nothing left to report.
        if (didClose) return;
        Log::info("Interstitial activity destroyed without being closed first.");
        Log::info("Game should resume.");
    });
}

void AdManager::LoadNetTwoRewardedVideo() {
    rewardedVideoAd.reset();
    // As with the interstitial, the flag belongs to the ad in the loading slot, not to one already
    // on screen.
    isLoadedRewarded = false;
    rewardedVideoAd = std::make_unique<SecondNetworkFullScreenAd>(NetTwoRewardedID,
                                                                 SecondNetworkFullScreenAd::Kind::RewardedVideo);
    rewardedVideoAd->registerWith(gameObject());
    subscribeNetTwoRewardedVideo();
    rewardedVideoAd->load();
}

void AdManager::subscribeNetTwoRewardedVideo() {
    SecondNetworkAd& events = rewardedVideoAd->events();
    events.onLoaded.subscribe([this] {
        Log::info("RewardedVideo ad loaded.");
        isLoadedRewarded = true;
        didCloseRewarded = false;
    });
    events.onFailed.subscribe([](const std::string& e) { Log::info("RewardedVideo ad failed to load with error: " + e); });
    events.onImpression.subscribe([] { Log::info("RewardedVideo ad logged impression."); });
    events.onClicked.subscribe([] { Log::info("RewardedVideo ad clicked."); });
    events.onRewardValidated.subscribe([] { Log::info("Rewarded video ad validated by server"); });
    events.onRewardNotValidated.subscribe(
        [] { Log::info("Rewarded video ad not validated, or no response from server"); });
    events.onClosed.subscribe([this] {
        Log::info("Rewarded video ad did close.");
        didCloseRewarded = true;
        shownRewardedVideo_.reset();
        // The validation events above only write to the log; it is the close that answers the
        // asker, and the answer is Unpaid.
        answerAsker(RewardedResult::Unpaid);
    });
    events.onActivityDestroyed.subscribe([this] {
        if (didCloseRewarded) return;
        Log::info("Rewarded video activity destroyed without being closed first.");
        Log::info("Game should resume. User should not get a reward.");
    });
}

bool AdManager::ShowNetTwoInterstitial() {
    if (!isLoaded) {
        // Starts a load for a later turn and lets the fail-over take this one.
        LoadNetTwoInterstitial();
        return false;
    }
    interstitialAd->show();
    // Ownership moves out of the loading slot because the reload five seconds later resets that
    // slot. An ad still on screen after those five seconds survives in shownInterstitial_ until
    // its close event.
    shownInterstitial_ = std::move(interstitialAd);
    isLoaded = false;
    invoke(&AdManager::LoadNetTwoInterstitial, netTwoReloadDelay);
    return true;
}

bool AdManager::ShowNetTwoRewardedVideo() {
    if (!isLoadedRewarded) return false;
    rewardedVideoAd->show();
    shownRewardedVideo_ = std::move(rewardedVideoAd);
    isLoadedRewarded = false;
    // Makes ShowRewardedSequence leave the asker waiting until the close event.
    rewardedHandedOver_ = true;
    return true;
}

void AdManager::ShowNetTwoBanner() {
    adView.reset();
    adView = std::make_unique<SecondNetworkAdView>(NetTwoBannerID, SecondNetworkBannerSize(_NetTwoBannerSize));
    adView->registerWith(gameObject());
    // Applies the remembered position to the new view before loading, so a banner that was hidden
    // and shown again returns to the same place.
    ChangePosition();
    SecondNetworkAd& events = adView->events();
    events.onLoaded.subscribe([] { Log::info("Banner loaded"); });
    events.onFailed.subscribe([](const std::string& e) { Log::info("Banner failed to load with error: " + e); });
    events.onImpression.subscribe([] { Log::info("Banner logged impression."); });
    events.onClicked.subscribe([] { Log::info("Banner clicked."); });
    adView->load();
}

void AdManager::ChangePosition() {
    switch (currentAdViewPosition) {
    case SecondNetworkAdPosition::Custom:
        Log::info("custom");
        return SetAdViewPosition(SecondNetworkAdPosition::Custom);
    case SecondNetworkAdPosition::Top:
        Log::info("top");
        return SetAdViewPosition(SecondNetworkAdPosition::Top);
    case SecondNetworkAdPosition::Bottom:
        Log::info("buttom");
        return SetAdViewPosition(SecondNetworkAdPosition::Bottom);
    }
}

void AdManager::SetAdViewPosition(SecondNetworkAdPosition adPosition) {
    // Without a view the call is dropped whole, and the requested position is not remembered for
    // the next banner.
    if (!adView) return;
    switch (adPosition) {
    case SecondNetworkAdPosition::Custom: adView->showAt(customBannerX, customBannerY); break;
    case SecondNetworkAdPosition::Top:
    case SecondNetworkAdPosition::Bottom: adView->showAt(adPosition); break;
    default: return;
    }
    // Reached only after a position was applied; ShowNetTwoBanner reads it back through
    // ChangePosition.
    currentAdViewPosition = adPosition;
}

void AdManager::HideNetTwoBanner() {
    // Destroys the view, unlike HideBanner, which only hides it.
    adView.reset();
    Log::info("AdViewTest was destroyed!");
}
