#pragma once

#include <stdexcept>

namespace engine {

// The stored settings cannot live where they were asked to (folder not creatable,
// file not writable, store busy in another process).
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
