#pragma once

#include "platform/core/GameObject.h"

#include <string>

namespace content {

// A hidden full-screen loading overlay that loads build index `sceneIndex` once shown:
// timed (LoadingManager, five seconds past ready) or following the load (laodingScene).
enum class LoadingKind { Timed, Progress };
engine::GameObject& loadingOverlay(engine::GameObject& canvas, const std::string& name, const std::string& title,
                                   int sceneIndex, LoadingKind kind);

} // namespace content
