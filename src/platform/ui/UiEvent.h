#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of callbacks a control fires; scene builders wire them with addListener.
template <class... A>
class UiEvent {
public:
    void addListener(std::function<void(A...)> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(A... args) {
        // A listener may add listeners or tear the control down; call a snapshot.
        auto snapshot = listeners_;
        for (auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<std::function<void(A...)>> listeners_;
};

} // namespace engine
