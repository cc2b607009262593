#pragma once

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/adsdk/MainThreadDispatcher.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

struct FirstNetworkAd;

// The first network's SDK: decides fills and raises every event on a thread of
// its own, as the real kind does. The main loop posts it the game clock, so load
// latencies are deadlines in game time and a fast headless run answers at the
// same game moments as a run in real time.
class FirstNetworkSdk {
public:
    FirstNetworkSdk(MainThreadDispatcher& dispatcher, AdNetworkSettings settings);
    ~FirstNetworkSdk();
    FirstNetworkSdk(const FirstNetworkSdk&) = delete;
    FirstNetworkSdk& operator=(const FirstNetworkSdk&) = delete;

    // Main thread. A load is answered once the game clock reaches now + latency.
    void load(const std::shared_ptr<FirstNetworkAd>& ad, double now);
    void open(const std::shared_ptr<FirstNetworkAd>& ad);
    // A shown ad went off screen; a rewarded video watched to its end pays first.
    void close(const std::shared_ptr<FirstNetworkAd>& ad, bool rewarded);
    void advanceClock(double gameTime);
    // Waits until the SDK thread has handled everything posted so far.
    void settle();

    const AdNetworkSettings& settings() const { return settings_; }
    std::thread::id threadId() const { return worker_.get_id(); }

private:
    struct Load {
        std::weak_ptr<FirstNetworkAd> ad;
        double due;
    };
    struct Open {
        std::weak_ptr<FirstNetworkAd> ad;
    };
    struct Close {
        std::weak_ptr<FirstNetworkAd> ad;
        bool rewarded;
    };
    struct Clock {
        double gameTime;
    };
    using Message = std::variant<Load, Open, Close, Clock>;

    void post(Message message);
    void run();
    void handle(Load& load);
    void handle(const Open& open);
    void handle(const Close& close);
    void handle(const Clock& clock);
    void answer(const Load& load);
    void raise(const std::weak_ptr<FirstNetworkAd>& ad, std::function<void(FirstNetworkAd&)> event);

    MainThreadDispatcher& dispatcher_;
    const AdNetworkSettings settings_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Message> inbox_;
    uint64_t posted_ = 0;
    uint64_t handled_ = 0;
    bool stopping_ = false;

    // The SDK thread's own.
    std::vector<Load> waiting_;
    std::mt19937 fills_;

    std::thread worker_;  // last, so it starts once everything above exists
};

} // namespace engine
