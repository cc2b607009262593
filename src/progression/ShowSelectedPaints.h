#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

// On the hangar's paint bar: each aircraft has its own swatches (their names are part
// of the paint keys), and only the shown aircraft's swatches are on the bar.
class ShowSelectedPaints : public engine::Behaviour {
public:
    struct Group {
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::GameObject> swatches;
    };
    std::vector<Group> groups;

    void lateUpdate() override;
};
