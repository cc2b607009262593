#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The coins earned since the item store's controller was created.
class scoretext : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ScoreText;

protected:
    void update() override;
};
