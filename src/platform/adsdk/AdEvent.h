#pragma once

#include <functional>
#include <vector>

namespace engine {

// An SDK event with any number of handlers, run in subscription order.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void raise(Args... args) const {
        // From a copy: a handler may subscribe more or drop the ad that raises.
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine
