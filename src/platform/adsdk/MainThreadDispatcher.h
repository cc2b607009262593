#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Hands calls from an SDK thread to the main thread. Any thread posts; the main
// loop drains once a frame. The queue is swapped out under the lock and the calls
// run outside it, so a slow handler never holds up the poster and the frame never
// waits on the poster.
class MainThreadDispatcher {
public:
    using Call = std::function<void()>;

    // Runs call with the target on the main thread, if the target still lives then.
    template <class T>
    void post(std::weak_ptr<T> target, std::function<void(T&)> call) {
        push([target = std::move(target), call = std::move(call)] {
            // Checked just before the call: an earlier call may have dropped the target.
            if (const auto alive = target.lock()) call(*alive);
        });
    }
    void push(Call call);

    // Main thread: runs what was posted before this call, in posting order, and
    // returns how many ran. Calls posted while it runs wait for the next drain.
    size_t drain();

private:
    std::mutex mutex_;
    std::vector<Call> queue_;
    std::vector<Call> running_;  // kept between drains so its room is reused
};

} // namespace engine
