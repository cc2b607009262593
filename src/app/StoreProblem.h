#pragma once

#include "platform/prefs/PrefsError.h"

namespace app {

// The exit status for a store that cannot be opened, the same from the prefs tool
// and the game: 2 for a file at --prefs that is not a store (refused, left as it
// is), 1 for a store that cannot be used where it is.
int storeProblemStatus(const engine::PrefsError& error);

} // namespace app
