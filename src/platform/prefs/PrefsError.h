#pragma once

#include <stdexcept>

namespace engine {

// The stored settings cannot live where they were asked to (folder not creatable,
// file not writable, disk full, store busy in another process).
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file at a path the player named is not a stored settings file; it was left as it is.
class PrefsRefused : public PrefsError {
public:
    using PrefsError::PrefsError;
};

} // namespace engine
