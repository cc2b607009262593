/*
 * Reads the status off the error's runtime type; every type but PrefsRefused gives 1.
 */
#include "app/StoreProblem.h"

namespace app {

int storeProblemStatus(const engine::PrefsError& error) {
    return dynamic_cast<const engine::PrefsRefused*>(&error) ? 2 : 1;
}

} // namespace app
