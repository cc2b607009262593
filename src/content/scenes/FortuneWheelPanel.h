#pragma once

#include "platform/core/GameObject.h"

namespace content {

// The wheel's gate, spin panel and message panels under parent, all hidden until the
// gate (ROTATEWHEELIFCOINS on the returned object) opens one; the main menu places it.
engine::GameObject& buildFortuneWheelPanel(engine::GameObject& parent);

} // namespace content
