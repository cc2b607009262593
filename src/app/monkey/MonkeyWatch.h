#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace app {

// What the monkey checks after every frame: the cash never below 0, every stored key
// keeping the one type it was first stored with, and no scene that stands still.
class MonkeyWatch {
public:
    // A scene whose controls show no change for this long while the clock runs is stuck.
    static constexpr float stuckSeconds = 120.f;

    // The first problem this frame shows, if any.
    std::optional<std::string> check();

private:
    std::optional<std::string> cashProblem() const;
    std::optional<std::string> storedTypeProblem();
    std::optional<std::string> stuckProblem();

    std::map<std::string, std::string> storedTypes_;
    std::size_t lastLook_ = 0;
    float stillSeconds_ = 0.f;
};

} // namespace app
