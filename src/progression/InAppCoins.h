/*
 * Declares a label that follows the coin total by polling, with no change event.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The shooter's coin balance.
class InAppCoins : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _CoinsCount;

protected:
    void update() override;
};
