/*
 * Matches swatches to their models' active state every frame, in lateUpdate.
 */
#include "progression/ShowSelectedPaints.h"

void ShowSelectedPaints::lateUpdate() {
    for (const Group& group : groups)
        if (group.model && group.swatches) group.swatches->setActive(group.model->activeSelf());
}
