/*
 * Activates the entry at myEnvIndex and deactivates the others; an index outside the list hides
 * them all.
 */
#include "mission/hideShowEnv.h"

#include "platform/core/GameObject.h"

void hideShowEnv::start() {
    for (size_t i = 0; i < allEnv.size(); ++i)
        if (allEnv[i]) allEnv[i]->setActive(static_cast<int>(i) == myEnvIndex);
}
