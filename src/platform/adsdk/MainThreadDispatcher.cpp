/*
 * Calls are queued under the lock and run by drain() after it is released, so a call may push
 * another without deadlocking.
 */
#include "platform/adsdk/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::push(Call call) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(call));
}

size_t MainThreadDispatcher::drain() {
    {
        const std::lock_guard lock(mutex_);
        running_.swap(queue_);
    }
    for (Call& call : running_) call();
    const size_t ran = running_.size();
    running_.clear();
    return ran;
}

} // namespace engine
