/*
 * Calls made on the main thread become messages in an inbox that one worker thread empties in
 * batches, and each event goes back out through the dispatcher. Loads wait in a list that only the
 * worker touches until a clock message reaches their due time, so nothing is answered unless
 * advanceClock() keeps being called. The mutex guards the inbox, the two counters and the stop
 * flag; the handlers run with it released.
 */
#include "platform/adsdk/FirstNetworkSdk.h"

#include "platform/adsdk/FirstNetworkAd.h"

#include <algorithm>

namespace engine {

FirstNetworkSdk::FirstNetworkSdk(MainThreadDispatcher& dispatcher, AdNetworkSettings settings)
    : dispatcher_(dispatcher), settings_(std::move(settings)), fills_(settings_.seed), worker_([this] { run(); }) {}

// Messages already in the inbox are still handled before the join returns, because run() leaves
// only on an empty inbox. Loads waiting for a later clock are dropped unanswered.
FirstNetworkSdk::~FirstNetworkSdk() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FirstNetworkSdk::load(const std::shared_ptr<FirstNetworkAd>& ad, double now) {
    post(Load{ad, now + double(settings_.latency)});
}

void FirstNetworkSdk::open(const std::shared_ptr<FirstNetworkAd>& ad) { post(Open{ad}); }

void FirstNetworkSdk::close(const std::shared_ptr<FirstNetworkAd>& ad, bool rewarded) { post(Close{ad, rewarded}); }

void FirstNetworkSdk::advanceClock(double gameTime) { post(Clock{gameTime}); }

void FirstNetworkSdk::settle() {
    std::unique_lock lock(mutex_);
    // Compares counts because an empty inbox is not enough: with 3 messages swapped into a batch
    // the inbox is empty, yet handled_ stays 3 behind until the batch is done.
    idle_.wait(lock, [this] { return handled_ == posted_; });
}

void FirstNetworkSdk::post(Message message) {
    {
        const std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(message));
        ++posted_;
    }
    wake_.notify_one();
}

void FirstNetworkSdk::run() {
    std::vector<Message> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
        if (inbox_.empty()) return;
        // The swap also hands the cleared batch's storage back to the inbox for reuse.
        batch.swap(inbox_);
        lock.unlock();
        for (Message& message : batch) std::visit([this](auto& m) { handle(m); }, message);
        const size_t count = batch.size();
        batch.clear();
        lock.lock();
        handled_ += count;
        idle_.notify_all();
    }
}

void FirstNetworkSdk::handle(Load& load) { waiting_.push_back(std::move(load)); }

// The 1e-9 slack absorbs rounding: a load due at 2.0 is answered by a clock of 1.9999999995.
void FirstNetworkSdk::handle(const Clock& clock) {
    // Answered in the order they were asked; every load waits the same latency.
    auto firstWaiting = std::stable_partition(waiting_.begin(), waiting_.end(),
                                              [&clock](const Load& l) { return l.due <= clock.gameTime + 1e-9; });
    for (auto it = waiting_.begin(); it != firstWaiting; ++it) answer(*it);
    waiting_.erase(waiting_.begin(), firstWaiting);
}

void FirstNetworkSdk::answer(const Load& load) {
    // Drawn for every answer, so one seed gives one run of fills and failures.
    const bool fills = std::uniform_real_distribution<float>(0.f, 1.f)(fills_) < settings_.fillRate;
    if (fills) {
        // The flag is set inside the dispatched call, so it changes on the main thread together
        // with the event and not on the worker.
        raise(load.ad, [](FirstNetworkAd& ad) {
            ad.loaded = true;
            ad.onAdLoaded.raise();
        });
        return;
    }
    raise(load.ad, [message = settings_.failure](FirstNetworkAd& ad) {
        ad.loaded = false;
        ad.onAdFailedToLoad.raise({message});
    });
}

void FirstNetworkSdk::handle(const Open& open) {
    raise(open.ad, [](FirstNetworkAd& ad) {
        ad.onAdOpening.raise();
        ad.onAdStarted.raise();
    });
}

void FirstNetworkSdk::handle(const Close& close) {
    raise(close.ad, [rewarded = close.rewarded](FirstNetworkAd& ad) {
        // Reward and close share one dispatched call, so no other queued call can run between
        // them.
        if (rewarded) ad.onAdRewarded.raise(Reward{});
        ad.onAdClosed.raise();
    });
}

void FirstNetworkSdk::raise(const std::weak_ptr<FirstNetworkAd>& ad, std::function<void(FirstNetworkAd&)> event) {
    dispatcher_.post(ad, std::move(event));
}

} // namespace engine
